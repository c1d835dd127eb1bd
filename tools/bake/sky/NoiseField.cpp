/*
 * Adds up six layers of random values, from 8 to 256 cells a side, into one table that later reads
 * only interpolate. The same seed draws the same numbers in the same order.
 */
#include "bake/sky/NoiseField.h"

#include "engine/base/Random.h"

namespace bake {

using engine::Vec2;

NoiseField::NoiseField(uint64_t seed) : _values(Side * Side) {
  constexpr int CoarsestCells = 8;
  constexpr float Roughness = 0.52f;
  engine::RandomStream random(seed);
  float weight = 1 - Roughness;
  // The weights start at 0.48 and shrink by 0.52 each time, adding up to about 0.98, so the sum
  // stays below 1.
  for (int cells = CoarsestCells; cells < Side; cells *= 2, weight *= Roughness) {
    std::vector<float> grid(cells * cells);
    for (float& value : grid) value = random.Value();
    // Keeps the grid lines of the layers from falling together. Blend wraps, so a shifted layer
    // still repeats.
    const Vec2 shift{random.Value(), random.Value()};
    for (int i = 0; i < Side * Side; ++i) {
      _values[i] +=
          weight * Blend(grid, cells, Vec2(i % Side, i / Side) / float{Side} + shift, true);
    }
  }
}

float NoiseField::Blend(const std::vector<float>& grid, int side, Vec2 point, bool eases) {
  const Vec2 scaled = point * static_cast<float>(side);
  const engine::Int2 cell = glm::floor(scaled);
  Vec2 t = scaled - Vec2(cell);
  // Flattens the slope at the grid's points, which would otherwise show as creases.
  if (eases) t = t * t * (3.f - 2.f * t);
  const auto at = [&](int x, int y) {
    // The mask wraps negative cells too: with a side of 8, -1 becomes 7. This holds only for
    // powers of two.
    return grid[((cell.y + y) & (side - 1)) * side + ((cell.x + x) & (side - 1))];
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

}  // namespace bake
