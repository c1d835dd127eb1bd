// A solid that is blended from ellipsoids and tapered capsules, and is the same left and right.
// docs/horse.md tells what a shape's fields mean.
#pragma once

#include <vector>

#include "bake/horse/Skeleton.h"

namespace bake::horse {

class DistanceField {
 public:
  struct Shape {
    Shape(const JsonView& description, const Skeleton& skeleton);
    float Distance(Vec3 point) const;

    BoneChain bones;
    bool isEllipsoid;
    bool cuts;
    float blend;
    float egg;
    float bow;
    Vec3 start;
    Vec2 startRadii;
    Vec2 endRadii;
    float length;
    Vec3 u, v, w;  // Across, up and along.
  };

  DistanceField(const JsonView& shapes, const Skeleton& skeleton);

  // Negative inside.
  float Distance(Vec3 point) const;
  // A larger `reach` smooths small features away.
  Vec3 Normal(Vec3 point, float reach = 0.003f) const;
  // The nearest point that lies `offset` above the surface.
  Vec3 Project(Vec3 point, float offset = 0, int steps = 8) const;
  // Positive on a ridge and negative in a crease.
  float Curvature(Vec3 point, float reach) const;
  // Each shape pulls the point towards its bones, the more the nearer it is.
  Weights WeightsAt(Vec3 point, float falloff) const;

  const std::vector<Shape>& Shapes() const { return _shapes; }

 private:
  std::vector<Shape> _shapes;
};

}  // namespace bake::horse
