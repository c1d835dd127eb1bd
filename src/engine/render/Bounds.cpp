/*
 * Moves boxes through matrices and tests them against planes by centre and half size, which spares
 * visiting all eight corners.
 */
#include "engine/render/Bounds.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 centre = TransformPoint(matrix, Centre());
  Vec3 reach{0};
  // A box of size 2 turned 45 degrees about z reaches 0.71 + 0.71 = 1.41 along x and y.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Size()[axis] / 2.f;
  return {centre - reach, centre + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  return std::all_of(_planes.begin(), _planes.end(), [&](const Vec4& plane) {
    const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size() / 2.f);
    return glm::dot(plane, Vec4(bounds.Centre(), 1)) >= -reach;
  });
}

}  // namespace engine
