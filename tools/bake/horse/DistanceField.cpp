/*
 * Describes a solid as a blend of shapes, by a signed distance that is negative inside. Distance
 * merges the shapes in their order; Normal, Project and Curvature sample it and so see the
 * blended, mirrored surface. WeightsAt instead asks the shapes one by one, to share a point among
 * their bones.
 */
#include "bake/horse/DistanceField.h"

#include "bake/horse/Curves.h"

namespace bake::horse {
namespace {

using namespace engine;

// The plain minimum once the two differ by the radius or more. Closer together it dips below, by a
// quarter of the radius at most: two zeros with a radius of 0.2 give -0.05.
float SmoothMin(float a, float b, float radius) {
  const float overlap = std::max(radius - std::abs(a - b), 0.f) / radius;
  return std::min(a, b) - overlap * overlap * radius / 4;
}

}  // namespace

DistanceField::Shape::Shape(const JsonView& description, const Skeleton& skeleton)
    : bones(skeleton, description["bone"]),
      isEllipsoid(!description.Has("rb")),
      cuts(description.Get("cut", false)),
      blend(description.Get<float>("k")),
      egg(description.Get("egg", 0.f)),
      bow(description.Get("bow", 0.f)),
      start(description.Get<Vec3>("a")),
      startRadii(description.Get<Vec2>("ra")),
      endRadii(description.Get("rb", startRadii)),
      length(glm::distance(start, description.Get<Vec3>("b"))) {
  description.AllowOnly({"name", "bone", "a", "b", "ra", "rb", "k", "egg", "bow", "cut"});
  if (length <= 0 || blend <= 0) description.Fail("a shape needs a length and a blend above 0");
  w = (description.Get<Vec3>("b") - start) / length;
  u = Unit(Axis::Right - w * w.x);
  v = glm::cross(w, u);
}

float DistanceField::Shape::Distance(Vec3 point) const {
  constexpr float Overshoot = 0.3f;
  const Vec3 from = point - start;
  Vec3 local{glm::dot(from, u), glm::dot(from, v), glm::dot(from, w)};
  const float bowed = std::clamp(local.z / length, -Overshoot, 1 + Overshoot);
  // Bends the axis into a parabola, by nothing at both ends and by the full bow halfway.
  local.y -= bow * 4 * bowed * (1 - bowed);

  Vec3 radii{startRadii, length / 2};
  float along = 0.5f;
  if (!isEllipsoid) {
    const float slope = (endRadii.y - startRadii.y) / length;
    // The centre slides towards the wider end as the point moves away from the axis, because the
    // side of a cone is slanted.
    along = Clamp01((local.z + slope * glm::length(Vec2(local))) / length);
    const Vec2 across = glm::mix(startRadii, endRadii, along);
    radii = {across, (across.x + across.y) / 2};
  }
  local.z -= along * length;
  radii.x *= 1 + egg * std::clamp(local.y / radii.y, -1.f, 1.f);

  const float scaled = glm::length(local / radii);
  const float slope = glm::length(local / (radii * radii));
  // An estimate that is exact for a sphere: at radius 2, a point 3 from the centre gives 1.5 * 0.5
  // / 0.75 = 1. At the centre itself it would be 0 / 0.
  return slope < 1e-6f ? -std::min(radii.x, radii.y) : scaled * (scaled - 1) / slope;
}

DistanceField::DistanceField(const JsonView& shapes, const Skeleton& skeleton) {
  for (const JsonView& shape : shapes.Elements()) _shapes.emplace_back(shape, skeleton);
  if (_shapes.empty()) shapes.Fail("expected a shape");
}

float DistanceField::Distance(Vec3 point) const {
  // The mirror is rounded a little, or the two halves would meet in a sharp ridge.
  constexpr float MirrorRounding = 0.005f;
  point.x = std::sqrt(point.x * point.x + MirrorRounding * MirrorRounding);
  float distance = 9;
  for (const Shape& shape : _shapes) {
    const float own = shape.Distance(point);
    // A cut takes away only from the shapes listed before it. With a small blend, a point at -0.5
    // in the solid and -0.1 in the cut ends at 0.1, which is outside.
    distance = shape.cuts ? -SmoothMin(-distance, own, shape.blend)
                          : SmoothMin(distance, own, shape.blend);
  }
  return distance;
}

Vec3 DistanceField::Normal(Vec3 point, float reach) const {
  const auto slope = [&](Vec3 axis) {
    return Distance(point + axis * reach) - Distance(point - axis * reach);
  };
  return Unit({slope(Axis::Right), slope(Axis::Up), slope(Axis::Forward)});
}

Vec3 DistanceField::Project(Vec3 point, float offset, int steps) const {
  constexpr float Damping = 0.9f;
  for (int i = 0; i < steps; ++i) point -= Normal(point) * (Distance(point) - offset) * Damping;
  return point;
}

float DistanceField::Curvature(Vec3 point, float reach) const {
  // Adds up the second differences along the three axes: about 0 where the surface is flat,
  // positive on a bulge and negative in a hollow.
  float sum = -6 * Distance(point);
  for (const Vec3 axis : {Axis::Right, Axis::Up, Axis::Forward}) {
    sum += Distance(point + axis * reach) + Distance(point - axis * reach);
  }
  return sum / (reach * reach);
}

// Unlike Distance, this does not fold x, so the point belongs on the side where the shapes are
// described.
Weights DistanceField::WeightsAt(Vec3 point, float falloff) const {
  float nearest = 9;
  for (const Shape& shape : _shapes) {
    if (!shape.cuts) nearest = std::min(nearest, shape.Distance(point));
  }
  Weights weights = _shapes.front().bones.At(0) * 0.f;
  for (const Shape& shape : _shapes) {
    if (shape.cuts) continue;
    const float along = glm::dot(point - shape.start, shape.w) / shape.length;
    // Measured from the nearest shape, or all shares would fade together as the point moves away.
    // With a falloff of 0.05, the nearest counts 1 and one 0.1 farther exp(-2), about 0.14.
    weights += shape.bones.At(along) * std::exp((nearest - shape.Distance(point)) / falloff);
  }
  return weights / weights.sum();
}

}  // namespace bake::horse
