/*
 * Keeps the orbit as two angles, read from the object at Start and changed by drags in LateUpdate.
 * Place rebuilds the whole pose from them, at Start and after a drag.
 */
#include "game/stable/cameras/TouchRotate.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"

namespace {

constexpr float DragScale = 0.02f;

}  // namespace

COMPONENT(TouchRotate) { FIELDS(target, distance, xSpeed, ySpeed, x, y); }

void TouchRotate::Start() {
  const Vec3 angles = GetObject().Euler();
  x = angles.y;
  y = angles.x;
  Place();
}

void TouchRotate::LateUpdate() {
  if (!target) return;
  // Upside down, a drag to the right must still turn it to the right.
  xsign = glm::dot(GetObject().Up(), target->Up()) < 0 ? -1.0f : 1.0f;
  const Vec2 delta = Input::PointerDelta();
  if (Input::IsPointerHeld() && delta != Vec2(0)) {
    // With xSpeed at 250, a drag of 10 units turns the camera 50 degrees.
    x += xSpeed * delta.x * xsign * DragScale;
    y -= delta.y * ySpeed * DragScale;
    Place();
  }
}

void TouchRotate::Place() {
  if (!target) return;
  const Quat rotation = FromEuler({y, x, 0});
  GetObject().SetRotation(rotation);
  // Backing off along its own z axis keeps the target straight ahead at any angle.
  GetObject().SetPosition(target->Position() + rotation * Vec3(0, 0, -distance));
}
