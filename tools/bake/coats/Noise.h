// Randomness that depends only on the place, so a coat looks the same at any size.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace bake::coats {

// From 0 to 1, unrelated from one cell to the next.
float Hash(engine::Int2 cell, uint32_t seed);
// Smooth hills about one unit wide, between about -1 and 1.
float Noise(engine::Vec2 point, uint32_t seed);
// Noise with finer noise on it; `detail` is how much each finer step counts.
float Clouds(engine::Vec2 point, uint32_t seed, float detail);

}  // namespace bake::coats
