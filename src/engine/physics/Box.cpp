#include "engine/physics/Box.h"

#include <array>
#include <limits>

namespace engine {
namespace {

// Finite, so that the middle of an overlap without ends is still a number.
constexpr float Forever = std::numeric_limits<float>::max();
// The cross product of two edges that are parallel to within this is mere rounding.
constexpr float ShortestAxis = 1e-4f;

// Two boxes are apart exactly when their shadows on one of these lines are.
std::array<Vec3, 15> SeparatingAxes(const glm::mat3& a, const glm::mat3& b) {
  std::array<Vec3, 15> axes;
  size_t count = 0;
  for (int i = 0; i < 3; ++i) {
    axes[count++] = a[i];
    axes[count++] = b[i];
    for (int j = 0; j < 3; ++j) axes[count++] = glm::cross(a[i], b[j]);
  }
  return axes;
}

}  // namespace

Box Box::RelativeTo(const Box& frame) const {
  const Quat intoFrame = glm::inverse(frame.rotation);
  return {intoFrame * (centre - frame.centre), intoFrame * rotation, halfSize};
}

std::optional<Overlap> Box::Sweep(Vec3 motion, const Box& other) const {
  const glm::mat3 mine = glm::mat3_cast(rotation);
  const glm::mat3 theirs = glm::mat3_cast(other.rotation);
  Overlap overlap{-Forever, Forever};
  for (const Vec3 axis : SeparatingAxes(mine, theirs)) {
    if (glm::length(axis) < ShortestAxis) continue;
    const float reach = glm::dot(glm::abs(axis * mine), halfSize) +
                        glm::dot(glm::abs(axis * theirs), other.halfSize);
    const float gap = glm::dot(other.centre - centre, axis);
    const float speed = glm::dot(motion, axis);
    if (speed == 0) {
      if (std::abs(gap) > reach) return std::nullopt;
      continue;
    }
    const auto [begin, end] = std::minmax({(gap - reach) / speed, (gap + reach) / speed});
    overlap = {std::max(overlap.begin, begin), std::min(overlap.end, end)};
    if (overlap.begin > overlap.end) return std::nullopt;
  }
  return overlap;
}

}  // namespace engine
