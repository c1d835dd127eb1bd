// A value that changes with time: one number, or [[time, value], ...] joined by straight lines and
// held beyond its ends.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/JsonView.h"

namespace bake::sound {

class Curve {
 public:
  explicit Curve(float value) : _points{{0, value}} {}
  explicit Curve(const engine::JsonView& json);
  // The member `key` of `holder`, when it has one.
  Curve(const engine::JsonView& holder, std::string_view key, float fallback)
      : Curve(holder.Has(key) ? Curve(holder[key]) : Curve(fallback)) {}

  float At(float time) const;

 private:
  std::vector<engine::Vec2> _points;
};

}  // namespace bake::sound
