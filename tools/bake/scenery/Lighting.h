// How much light reaches a point of a place: from the sun, from its lamps and from all around.
#pragma once

#include "bake/scenery/Occluders.h"

namespace bake::scenery {

class Lighting {
 public:
  Lighting(const Place& place, const engine::JsonView& description);

  // Linear, and rolled off so that it stays below white.
  Vec3 At(Vec3 position, Vec3 normal, bool isTwoSided) const;

 private:
  Vec3 Ambient(Vec3 position, Vec3 normal) const;
  Vec3 Sun(Vec3 position, Vec3 normal) const;
  Vec3 Lamps(Vec3 position, Vec3 normal) const;
  Vec3 OnOneSide(Vec3 position, Vec3 normal) const;

  Occluders _occluders;
  std::vector<Lamp> _lamps;
  Vec3 _sky;
  Vec3 _ground;
  float _reach;
  Vec3 _sunColor{0};
  std::vector<Vec3> _towardsSun;
};

}  // namespace bake::scenery
