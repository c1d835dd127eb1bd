/*
 * Enters an object's box into Physics while the component is enabled.
 */
#include "engine/physics/Collider.h"

#include <stdexcept>

#include "engine/physics/Physics.h"
#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Collider) { FIELDS(centre, size, isTrigger, meets); }

Box Collider::WorldBox() const {
  const Object& object = GetObject();
  // A mirrored object has a negative scale, but half sizes must not be negative.
  return {object.ToWorld(centre), object.Rotation(), glm::abs(size * object.WorldScale()) / 2.f};
}

void Collider::OnEnable() { Physics::Current().Add(*this); }

void Collider::OnDisable() {
  // Announce takes a missing box to mean switched off during this step.
  _lastBox.reset();
  Physics::Current().Remove(*this);
}

void Collider::Validate() const {
  if (glm::any(glm::lessThan(size, Vec3(0)))) throw std::runtime_error("its size is negative");
}

}  // namespace engine
