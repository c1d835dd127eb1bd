// Finds the surface of a distance field on a grid of cubes.
#pragma once

#include "bake/horse/DistanceField.h"
#include "bake/horse/Piece.h"

namespace bake::horse {

struct DenseSurface {
  std::vector<Vec3> points;
  std::vector<Triangle> triangles;
};

// The right half, with a point in every cube that the surface crosses. Its rim lies exactly at x =
// 0.
DenseSurface FindSurface(const DistanceField& field, float cell);

}  // namespace bake::horse
