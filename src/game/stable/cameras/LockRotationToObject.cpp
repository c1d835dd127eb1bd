/*
 * Sets the yaw to a half turn less the other object's local yaw: 30 degrees there gives 150 here.
 */
#include "game/stable/cameras/LockRotationToObject.h"

#include "engine/scene/Schema.h"

namespace {

constexpr float HalfTurn = 180;

}  // namespace

COMPONENT(LockRotationToObject) { FIELDS(parentObj, lockY); }

void LockRotationToObject::LateUpdate() {
  if (lockY && parentObj) GetObject().SetEuler({0, HalfTurn - parentObj->LocalEuler().y, 0});
}
