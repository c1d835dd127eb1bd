#include "bake/scenery/Lighting.h"

namespace bake::scenery {
namespace {

using engine::JsonView;
using Sides = Occluders::Sides;

constexpr int AmbientRays = 40;
constexpr int SunRays = 10;
constexpr int LampRays = 5;
constexpr float LampRadius = 0.35f;
// Rays start this far above a surface, so that it does not shade itself.
constexpr float Lift = 0.012f;
// What the light from all around keeps in the deepest corner.
constexpr float CornerLight = 0.12f;
// What passes through a sheet, such as a flag or a leaf.
constexpr float Translucency = 0.6f;

// Points spread evenly over a disc of radius 1. Every vertex uses the same, so there is no noise.
Vec2 OnDisc(int index, int count) {
  constexpr float GoldenAngle = 2.399963f;
  const float angle = GoldenAngle * index;
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt((index + 0.5f) / count);
}

Vec3 ReadLight(const JsonView& owner, std::string_view key) {
  return owner.Get<engine::Color>(key).ToLinear() * owner.Get("strength", 1.f);
}

}  // namespace

Lighting::Lighting(const Place& place, const JsonView& description)
    : _occluders(place),
      _lamps(place.lamps),
      _sky(ReadLight(description, "sky")),
      _ground(ReadLight(description, "ground")),
      _reach(description.Get<float>("reach")) {
  if (!description.Has("sun")) return;
  const JsonView sun = description["sun"];
  sun.AllowOnly({"from", "color", "strength", "softness"});
  _sunColor = ReadLight(sun, "color");
  const engine::Quat aim = engine::LookRotation(sun.Get<Vec3>("from"));
  const float spread = std::tan(glm::radians(sun.Get("softness", 1.f)));
  for (int i = 0; i < SunRays; ++i) {
    _towardsSun.push_back(aim * glm::normalize(Vec3(OnDisc(i, SunRays) * spread, 1)));
  }
}

Vec3 Lighting::Ambient(Vec3 position, Vec3 normal) const {
  const engine::Quat aim = engine::LookRotation(normal);
  Vec3 sum(0);
  for (int i = 0; i < AmbientRays; ++i) {
    const Vec2 spot = OnDisc(i, AmbientRays);
    const Vec3 way = aim * Vec3(spot, std::sqrt(1 - glm::dot(spot, spot)));
    const float openness = _occluders.Trace(position, way, _reach, Sides::Front) / _reach;
    sum += engine::Lerp(_ground, _sky, way.y / 2 + 0.5f) * engine::Lerp(CornerLight, 1.f, openness);
  }
  return sum / static_cast<float>(AmbientRays);
}

Vec3 Lighting::Sun(Vec3 position, Vec3 normal) const {
  constexpr float Far = 1e5f;
  float sum = 0;
  for (Vec3 way : _towardsSun) {
    const float facing = glm::dot(way, normal);
    if (facing > 0 && _occluders.Trace(position, way, Far, Sides::Both) == Far) sum += facing;
  }
  return _sunColor * (sum / SunRays);
}

Vec3 Lighting::Lamps(Vec3 position, Vec3 normal) const {
  Vec3 sum(0);
  for (const Lamp& lamp : _lamps) {
    const Vec3 offset = lamp.position - position;
    const float distance = glm::length(offset);
    const float nearness = 1 - distance / lamp.range;
    if (nearness <= 0 || glm::dot(offset, normal) <= 0) continue;
    const engine::Quat aim = engine::LookRotation(offset);
    // The rays stop short, so that a lamp is not hidden by its own housing.
    const float reach = distance - LampRadius;
    int clear = 0;
    for (int i = 0; i < LampRays; ++i) {
      const Vec3 way = aim * glm::normalize(Vec3(OnDisc(i, LampRays) * LampRadius, distance));
      clear += _occluders.Trace(position, way, reach, Sides::Front) == reach;
    }
    sum += lamp.color * (nearness * nearness * glm::dot(offset, normal) / distance * clear);
  }
  return sum / static_cast<float>(LampRays);
}

Vec3 Lighting::OnOneSide(Vec3 position, Vec3 normal) const {
  position += normal * Lift;
  return Ambient(position, normal) + Sun(position, normal) + Lamps(position, normal);
}

Vec3 Lighting::At(Vec3 position, Vec3 normal, bool isTwoSided) const {
  Vec3 light = OnOneSide(position, normal);
  if (isTwoSided) light = (light + OnOneSide(position, -normal)) * Translucency;
  return glm::tanh(light);
}

}  // namespace bake::scenery
