// Paints a sky all the way round: the air, the sun, heaped clouds and far ranges of hills.
#pragma once

#include "engine/base/Image.h"
#include "engine/base/JsonView.h"

namespace bake {

engine::Image PaintPanorama(const engine::JsonView& description, engine::Vec3 towardsSun);

}  // namespace bake
