#include "bake/horse/Body.h"

#include <algorithm>

#include "bake/horse/Curves.h"
#include "bake/horse/Solid.h"

namespace bake::horse {
namespace {

using namespace engine;

// Even simplification would erase knees, hocks and nostrils, so it works on a copy with thick legs
// and a large head.
std::function<Vec3(Vec3)> Magnifier(const JsonView& description) {
  const Vec3 head = description.Get<Vec3>("headAt");
  const float headRadius = description.Get<float>("headRadius");
  const float headGrowth = description.Get<float>("headZoom") - 1;
  const Vec3 foreLeg = description.Get<Vec3>("foreLegAt");
  const Vec3 hindLeg = description.Get<Vec3>("hindLegAt");
  const float legGrowth = description.Get<float>("legZoom") - 1;
  return [=](Vec3 point) {
    constexpr float Fade = 0.1f;
    const Vec3 leg = point.z > 0 ? foreLeg : hindLeg;
    const Vec3 fromLeg = (point - leg) * Vec3(1, 0, 1);
    const Vec3 fromHead = point - head;
    return point + fromLeg * legGrowth * SmoothStep(leg.y + Fade, leg.y - Fade, point.y) +
           fromHead * headGrowth * headRadius / std::max(glm::length(fromHead), headRadius);
  };
}

}  // namespace

Body::Body(const JsonView& description, const Skeleton& skeleton, int triangles)
    : _skeleton(skeleton),
      _field(description["shapes"], skeleton),
      _coatZ(description["coat"].Get<Vec2>("z")),
      _coatY(description["coat"].Get<Vec2>("y")) {
  const JsonView mesh = description["mesh"];
  _mesh = MeshSolid(_field, skeleton,
                    {mesh.Get<float>("cell"), triangles, Magnifier(mesh), /*weightSmoothing=*/3});
  Unroll(_mesh, description["coat"].Get<Vec2>("unroll"));
  Paint(_mesh, description["paint"]);
  _mesh.Append(_mesh.Mirrored(skeleton));
}

Weights Body::WeightsNear(Vec3 point) const {
  // Several vertices, so that a strap bends as smoothly as the skin beneath it.
  constexpr int Nearest = 3;
  std::vector<std::pair<float, const Vertex*>> byDistance;
  for (const Vertex& vertex : _mesh.vertices)
    byDistance.emplace_back(glm::distance(vertex.position, point), &vertex);
  std::partial_sort(byDistance.begin(), byDistance.begin() + Nearest, byDistance.end());
  Weights weights = _skeleton.None();
  for (int i = 0; i < Nearest; ++i)
    weights += byDistance[i].second->weights / (byDistance[i].first + 1e-4f);
  return weights / weights.sum();
}

Vec2 Body::CoatUv(Vec3 point) const {
  return {InverseLerp(_coatZ.x, _coatZ.y, point.z), InverseLerp(_coatY.y, _coatY.x, point.y)};
}

// A plain side view would smear the coat over whatever does not face sideways, and most of all over
// the breast, the back and the rump, which the race's camera looks at. Those are pushed outwards.
void Body::Unroll(Piece& half, Vec2 amounts) const {
  constexpr float HalfBack = 0.22f;
  constexpr int Smoothing = 4;
  std::vector<Vec3> offsets;
  for (const Vertex& vertex : half.vertices) {
    const Vec3 point = vertex.position;
    const float onBack = SmoothStep(1, 1.25f, point.y) * SmoothStep(0.55f, 0.2f, point.z);
    const float onBreast = SmoothStep(0.95f, 1.15f, point.y) * SmoothStep(1.75f, 1.35f, point.y) *
                           SmoothStep(0.6f, 0.75f, point.z) * SmoothStep(1.2f, 1, point.z);
    const float broad = onBack + onBreast;
    const Vec3 normal = _field.Normal(point, glm::mix(0.02f, 0.08f, broad));
    const float nearSpine = std::max(0.f, 1 - point.x / HalfBack);
    const float facingAway = std::max(0.f, 1 - std::abs(normal.x));
    offsets.push_back(normal * (amounts.x * std::pow(facingAway, 1.5f) +
                                amounts.y * broad * nearSpine * nearSpine));
  }
  const auto neighbours = half.Neighbours();
  for (int pass = 0; pass < Smoothing; ++pass) {
    const std::vector<Vec3> before = offsets;
    for (size_t i = 0; i < offsets.size(); ++i)
      offsets[i] = (before[i] + MeanAt(before, neighbours[i])) / 2.f;
  }
  for (size_t i = 0; i < offsets.size(); ++i)
    half.vertices[i].uv = CoatUv(half.vertices[i].position + offsets[i]);
}

// Bare skin shows through every coat, and does not shine as hair does.
void Body::Paint(Piece& half, const JsonView& marks) const {
  constexpr float GlossOfSkin = 0.25f;
  for (const JsonView& mark : marks.Elements()) {
    const Vec3 centre = mark.Get<Vec3>("at");
    const Vec2 fade = mark.Get<Vec2>("r");
    const Color color = mark.Get<Color>("color");
    for (Vertex& vertex : half.vertices) {
      const float cover =
          color.a * SmoothStep(fade.y, fade.x, glm::distance(vertex.position, centre));
      vertex.paint = glm::mix(vertex.paint, Vec4(color.ToLinear(), 0), cover);
      vertex.gloss = glm::mix(GlossOfSkin, 1.f, vertex.paint.w);
    }
  }
}

}  // namespace bake::horse
