/*
 * Derives repeatable randomness from a cell and a seed alone, with no stored state. Scramble mixes
 * the bits, Hash turns them into one number, Noise blends gradients from the four corners of a
 * cell, and Clouds adds up finer and finer Noise.
 */
#include "bake/coats/Noise.h"

namespace bake::coats {
namespace {

using engine::Int2;
using engine::Vec2;

constexpr uint32_t HalfBits = 16;
constexpr uint32_t HalfMask = 0xFFFF;

uint32_t Scramble(Int2 cell, uint32_t seed) {
  uint32_t bits = static_cast<uint32_t>(cell.x) * 0x9E3779B1u ^
                  static_cast<uint32_t>(cell.y) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
  bits = (bits ^ bits >> HalfBits) * 0x7FEB352Du;
  return (bits ^ bits >> HalfBits) * 0x846CA68Bu;
}

}  // namespace

float Hash(Int2 cell, uint32_t seed) {
  // The upper 16 bits divided by 65536 reach at most 65535/65536, so the result is never 1 and can
  // pick from a list.
  return static_cast<float>(Scramble(cell, seed) >> HalfBits) / (HalfMask + 1);
}

float Noise(Vec2 point, uint32_t seed) {
  const Int2 cell = glm::floor(point);
  const Vec2 inside = point - Vec2(cell);
  const auto slope = [&](Int2 corner) {
    const uint32_t bits = Scramble(cell + corner, seed);
    // Each half of the bits becomes one component, 0 giving -2 and 65535 giving 2.
    const Vec2 gradient = Vec2(bits >> HalfBits, bits & HalfMask) * (4.f / HalfMask) - 2.f;
    return glm::dot(gradient, inside - Vec2(corner));
  };
  // The blend is flat at both ends, so no crease shows where cells meet.
  const Vec2 t = inside * inside * (3.f - 2.f * inside);
  return glm::mix(glm::mix(slope({0, 0}), slope({1, 0}), t.x),
                  glm::mix(slope({0, 1}), slope({1, 1}), t.x), t.y);
}

float Clouds(Vec2 point, uint32_t seed, float detail) {
  constexpr int MostSteps = 4;
  constexpr float Faintest = 0.05f;
  // Each step is twice as fine and turned, which hides the grid.
  const glm::mat2 finer(1.7f, 1.2f, -1.2f, 1.7f);
  float sum = 0;
  float weight = 1;
  // Detail 0.4 gives the weights 1, 0.4, 0.16 and 0.064, so all four steps run.
  for (int step = 0; step < MostSteps && weight > Faintest; ++step, weight *= detail) {
    sum += weight * Noise(point, seed++);
    point = finer * point;
  }
  return sum;
}

}  // namespace bake::coats
