// Turns a distance field into a light, well-shaped, skinned mesh.
#pragma once

#include <functional>

#include "bake/horse/DistanceField.h"
#include "bake/horse/Piece.h"

namespace bake::horse {

struct SolidOptions {
  float cell;
  int triangles;  // Of both halves.
  // Triangles go where this has made the shape larger.
  std::function<Vec3(Vec3)> magnify = [](Vec3 point) { return point; };
  int weightSmoothing = 1;
};

// The right half.
Piece MeshSolid(const DistanceField& field, const Skeleton& skeleton, const SolidOptions& options);

// At most `count` triangles over the same points.
std::vector<Triangle> Simplified(const std::vector<Vec3>& points,
                                 const std::vector<Triangle>& triangles, int count);

}  // namespace bake::horse
