// What pictures need on their way to becoming textures.
#pragma once

#include <string>

#include "engine/base/Image.h"

namespace bake {

// Gives every clear pixel the colour of the nearest one that is not, so that filtering draws no
// dark fringe around a shape.
void BleedColors(engine::Image& image);

// Smaller by a whole factor, each pixel the mean of those that it covers.
engine::Image Shrunk(const engine::Image& image, int factor);

// With its outermost pixels repeated `padding` times on every side.
engine::Image Padded(const engine::Image& image, int padding);

// The picture as a JPEG file, for one whose grain would make a PNG several times as large. Its
// alpha is dropped. Above a quality of 90 the colours keep every pixel; at 90 or below they are
// halved.
std::string EncodeJpeg(const engine::Image& image, int quality);

}  // namespace bake
