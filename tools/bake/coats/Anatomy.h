// The horse as a coat's painter sees it: from the side, in metres, x forward and y up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/JsonView.h"

namespace bake::coats {

// A part of the body with a soft edge.
class Region {
 public:
  explicit Region(const engine::JsonView& json);

  // 1 well inside and 0 well outside.
  float At(engine::Vec2 point) const;

 private:
  struct Capsule {
    engine::Vec2 from;
    engine::Vec2 to;
    float radius;
  };

  std::vector<Capsule> _capsules;
  float _feather;
  engine::Rect _bounds;
};

class Anatomy {
 public:
  // How a pattern lies at one place.
  struct Grain {
    engine::Vec2 across;  // The direction in which stripes follow each other.
    float scale;          // Patterns are finer on the legs and the face.
  };

  // `view` is what a coat's texture covers.
  Anatomy(const engine::JsonView& json, const engine::Rect& view);

  const engine::Rect& View() const { return _view; }
  // Fails at `where` when there is no such region.
  const Region& RegionNamed(const std::string& name, const engine::JsonView& where) const;
  Grain GrainAt(engine::Vec2 point) const;

 private:
  struct Guide {
    engine::Vec2 place;
    engine::Vec3
        grain;  // The direction at twice its angle, so that opposites agree, and the scale.
  };

  engine::Rect _view;
  std::map<std::string, Region> _regions;
  std::vector<Guide> _guides;
};

}  // namespace bake::coats
