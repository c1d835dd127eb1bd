// Billowing noise from 0 to 1 that repeats with a period of 1 either way. It is worked out once, so
// that reading it is cheap.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace bake {

class NoiseField {
 public:
  explicit NoiseField(uint64_t seed);

  float At(engine::Vec2 point) const { return Blend(_values, Side, point); }

 private:
  static constexpr int Side = 512;

  // Reads between the values of a square grid whose side is a power of two.
  static float Blend(const std::vector<float>& grid, int side, engine::Vec2 point,
                     bool eases = false);

  std::vector<float> _values;
};

}  // namespace bake
