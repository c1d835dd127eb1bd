// A box along the axes, and the test of whether a camera can see it.
#pragma once

#include <array>
#include <limits>

#include "engine/base/Math.h"

namespace engine {

struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
  // The box that holds this one once it has been moved, turned and scaled.
  Bounds Transformed(const Mat4& matrix) const;
};

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  // May also say yes to a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace engine
