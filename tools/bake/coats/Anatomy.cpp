/*
 * Answers two questions for any point on the horse: how far it lies inside a named region, and
 * which way and how finely a pattern runs there. A Region is a union of capsules with a shared
 * soft edge, while the grain is blended from all the guides by distance.
 */
#include "bake/coats/Anatomy.h"

namespace bake::coats {

using namespace engine;

Region::Region(const JsonView& json) : _feather(json.Get<float>("feather")) {
  json.AllowOnly({"feather", "capsules"});
  for (const JsonView& entry : json["capsules"].Elements()) {
    const Capsule capsule{entry.At(0).As<Vec2>(), entry.At(1).As<Vec2>(), entry.At(2).As<float>()};
    // Region::At divides by the squared length of the axis, which would be zero here.
    if (capsule.from == capsule.to) entry.Fail("the two ends must differ");
    const float reach = capsule.radius + _feather;
    const Rect bounds{glm::min(capsule.from, capsule.to) - reach,
                      glm::max(capsule.from, capsule.to) + reach};
    _bounds = _capsules.empty() ? bounds : _bounds.Union(bounds);
    _capsules.push_back(capsule);
  }
}

float Region::At(Vec2 point) const {
  // The bounds reach out by radius plus feather, where the result has already fallen to 0, so
  // leaving early makes no visible edge.
  if (!_bounds.Contains(point)) return 0;
  float depth = -_feather;
  for (const auto& [from, to, radius] : _capsules) {
    const Vec2 axis = to - from;
    const Vec2 nearest = Lerp(from, to, glm::dot(point - from, axis) / glm::dot(axis, axis));
    depth = std::max(depth, radius - glm::distance(point, nearest));
  }
  // With radius 0.2 and feather 0.1, a point 0.2 from the axis has depth 0 and gives 0.5; at 0.1
  // it gives 1 and at 0.3 it gives 0.
  return glm::smoothstep(-_feather, _feather, depth);
}

Anatomy::Anatomy(const JsonView& json, const Rect& view) : _view(view) {
  for (const auto& [name, region] : json["regions"].Members()) _regions.emplace(name, region);
  for (const Vec4 guide : json["grain"].AsList<Vec4>()) {
    // Stripes at 90 and 270 degrees are the same, but their vectors would cancel out. Doubled,
    // both point to 180 degrees.
    const float doubled = 2 * glm::radians(guide.z);
    _guides.push_back({Vec2(guide), {std::cos(doubled), std::sin(doubled), guide.w}});
  }
  if (_guides.empty()) json.Fail("the grain needs a guide");
}

const Region& Anatomy::RegionNamed(const std::string& name, const JsonView& where) const {
  const auto found = _regions.find(name);
  if (found == _regions.end()) where.Fail("there is no region \"" + name + "\"");
  return found->second;
}

Anatomy::Grain Anatomy::GrainAt(Vec2 point) const {
  constexpr float Blur = 0.12f;
  Vec4 sum(0);
  for (const auto& [place, grain] : _guides) {
    // Blur keeps the weight finite at the guide's own place.
    const float spread = glm::dot(point - place, point - place) + Blur * Blur;
    sum += Vec4(grain, 1) / (spread * spread * spread);
  }
  // Halving undoes the doubled angle, and the result is turned a quarter to point across the
  // stripes.
  const float along = std::atan2(sum.y, sum.x) / 2;
  return {{-std::sin(along), std::cos(along)}, sum.z / sum.w};
}

}  // namespace bake::coats
