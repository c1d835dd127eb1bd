// One pass of the brush over a coat: a pattern, how much of it is filled, where, and with what.
#pragma once

#include <optional>

#include "bake/coats/Pattern.h"

namespace bake::coats {

class Layer {
 public:
  Layer(const engine::JsonView& json, const Workshop& workshop);

  engine::Color PaintOver(engine::Color under, engine::Vec2 point) const;

 private:
  float Strength(engine::Vec2 point) const;
  float Filled(const Mark& mark, engine::Vec2 point) const;
  engine::Color Paint(const Mark& mark, engine::Color under) const;

  Pattern _pattern;
  Pattern _colorPattern;
  std::optional<float> _cover;
  std::optional<float> _ring;
  float _soft;
  engine::Vec2 _rough;  // How much, and how large.
  std::vector<std::pair<const Region*, float>> _bias;
  std::vector<const Region*> _within;
  std::vector<const Region*> _without;
  float _opacity;
  std::vector<engine::Color> _palette;
  std::vector<engine::Color> _ramp;
  std::optional<engine::Vec2> _tone;
};

}  // namespace bake::coats
