// A shape swept along a curve: hooves, ears, straps, reins, locks of hair.
#pragma once

#include <optional>

#include "bake/horse/Body.h"

namespace bake::horse {

struct Tube {
  // `detail` multiplies its rings and sides.
  Tube(const JsonView& description, const Skeleton& skeleton, float detail);

  // Texture coordinates go round it and along it.
  Piece Sweep(const Body& body) const;

  BoneChain bones;
  std::vector<Vec3> points;
  std::vector<Vec3> windPoints;
  std::vector<Vec2> radii;
  std::vector<float> tilts;  // For level rings, as a hoof has: the slope of each.
  int rings;
  int sides;  // Two make a ribbon.
  Vec3 side;
  Vec2 span;
  std::optional<float> hug;
  bool isCupped;
  float softness;

 private:
  Piece Shape(const Body& body, const std::vector<Vec3>& through) const;
  void AddRing(Piece& piece, const Body& body, Vec3 centre, Vec3 along, float t) const;
};

}  // namespace bake::horse
