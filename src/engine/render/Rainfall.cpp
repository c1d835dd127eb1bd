/*
 * Each picture works out the drops anew from a fixed random sequence and the time, wraps them into
 * a cube ahead of the camera and makes one mesh of streaks that lie along the velocity.
 */
#include "engine/render/Rainfall.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"

namespace engine {

COMPONENT(Rainfall) {
  schema.Field("material", &Rainfall::_material);
  schema.Field("drops", &Rainfall::_drops);
  schema.Field("velocity", &Rainfall::_velocity);
  schema.Field("size", &Rainfall::_size);
  schema.Field("reach", &Rainfall::_reach);
}

void Rainfall::Collect(DrawList& list) {
  if (!_material) return;
  const Camera& camera = list.GetCamera();
  const Object& eye = camera.GetObject();
  // The drops repeat through space, and a cube of them is cut out ahead of the camera.
  const double side = 2 * _reach;
  const float ahead = _reach / (3 * camera.Spread().y);
  const glm::dvec3 corner = eye.Position() + eye.Forward() * ahead - _reach;
  const glm::dvec3 fallen = glm::dvec3(_velocity) * Time::Now();
  const Vec3 along = glm::normalize(-_velocity) * (_size.y / 2);
  const Vec3 across = eye.Right() * (_size.x / 2);
  const float nearest = 3 * _size.y / camera.Spread().y;

  RandomStream random(0);
  Geometry geometry;
  for (int i = 0; i < _drops; ++i) {
    const glm::dvec3 start{random.Value(), random.Value(), random.Value()};
    // Wrapping relative to the corner keeps drops in place in the world as the camera moves: with
    // a side of 40 and a corner at 100, a drop at 30 shows at 110, two sides on.
    const Vec3 place = corner + glm::mod(start * side + fallen - corner, side);
    const Color color = Colors::White.WithAlpha(random.Range(0.4f, 1.f));
    // Skipped only after all its random values are drawn, or the drops after it would change.
    if (place.y < 0 || glm::dot(place - eye.Position(), eye.Forward()) < nearest) continue;
    geometry.AddQuad(place, across, along, color);
  }
  _mesh.SetGeometry(std::move(geometry));
  list.Add(_mesh, *_material, Mat4(1));
}

}  // namespace engine
