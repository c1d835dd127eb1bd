// Turns SVG text into pixels.
#pragma once

#include <string_view>

#include "engine/base/Image.h"

namespace bake {

// Draws the picture at `scale` pixels to each unit of its own size (its width and height, or else
// its viewBox). Throws a ContentError that names `file`.
engine::Image RenderSvg(std::string_view source, std::string_view file, float scale = 1);

}  // namespace bake
