/*
 * Checks the points once, when a curve is read, so that At can count on having at least one point
 * and on times that rise.
 */
#include "bake/sound/Curve.h"

namespace bake::sound {

using engine::Vec2;

Curve::Curve(const engine::JsonView& json)
    : _points(json.IsNumber() ? std::vector{Vec2(0, json.As<float>())} : json.AsList<Vec2>()) {
  // Equal times fail as well, which keeps At from dividing by zero.
  const auto isOutOfOrder = [](Vec2 a, Vec2 b) { return a.x >= b.x; };
  if (_points.empty() || std::ranges::adjacent_find(_points, isOutOfOrder) != _points.end()) {
    json.Fail("a curve needs points, in order of time");
  }
}

float Curve::At(float time) const {
  // The first point later than `time`. With points (0, 1) and (2, 3), a time of 0.5 gives 1.5, and
  // a time right on a point gives that point's value.
  const auto next = std::ranges::find_if(_points, [time](Vec2 point) { return point.x > time; });
  if (next == _points.begin()) return next->y;
  const Vec2 last = *std::prev(next);
  if (next == _points.end()) return last.y;
  return engine::Lerp(last.y, next->y, (time - last.x) / (next->x - last.x));
}

}  // namespace bake::sound
