// The triangles that stand in the way of light, in a tree of boxes that rays search quickly.
#pragma once

#include "bake/scenery/Place.h"

namespace bake::scenery {

class Occluders {
 public:
  // With Front, a ray that starts inside a solid leaves it freely.
  enum class Sides { Front, Both };

  explicit Occluders(const Place& place);

  // How far the ray gets, up to `reach`.
  float Trace(Vec3 origin, Vec3 direction, float reach, Sides sides) const;

 private:
  struct Face {
    Vec3 corner, edge1, edge2;
    bool isTwoSided;

    Vec3 Centre() const { return corner + (edge1 + edge2) / 3.f; }
    float Trace(Vec3 origin, Vec3 direction, float reach, Sides sides) const;
  };
  // A branch's first child follows it.
  struct Box {
    Vec3 min, max;
    size_t first = 0, count = 0;
    size_t next = 0;  // The box after all that this one holds.
  };

  void Divide(size_t first, size_t count);

  std::vector<Face> _faces;
  std::vector<Box> _boxes;
};

}  // namespace bake::scenery
