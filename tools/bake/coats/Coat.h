// A coat: a base colour and layers over it. It can be asked for its colour anywhere on the horse,
// so the model's texture, the head icon and the swatch all show the same thing.
#pragma once

#include "bake/coats/Layer.h"

namespace bake::coats {

class Coat {
 public:
  // It refers to `workshop` for as long as it lives. Throws a ContentError.
  Coat(const engine::JsonView& json, const Workshop& workshop);

  engine::Color At(engine::Vec2 point) const;
  // The whole side view. What lies outside `body` is never seen, and keeps the base colour.
  engine::Image Paint(const engine::Rect& view, engine::Int2 size, const Region& body) const;

 private:
  engine::Color _base;
  std::vector<Layer> _layers;
};

// The middle of a pixel of a picture of `size` that shows `view`.
engine::Vec2 PointInView(const engine::Rect& view, engine::Int2 size, engine::Int2 pixel);

}  // namespace bake::coats
