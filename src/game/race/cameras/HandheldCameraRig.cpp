#include "game/race/cameras/HandheldCameraRig.h"

#include <cmath>

#include "engine/scene/Schema.h"
#include "game/race/cameras/CameraFovTarget.h"

COMPONENT(HandheldCameraRig) {
  OPTIONAL_FIELDS(FollowTarget);
  FIELDS(MovesAlong, Offset, Smoothing, Sway, SwayAmount, SwaySpeed);
}

void HandheldCameraRig::LateUpdate() {
  Object& camera = GetObject();
  const float delta = Time::Delta();
  if (FollowTarget && MovesAlong) {
    const Vec3 wanted = FollowTarget->Position() + Offset;
    const float step = std::clamp(delta * Smoothing, 0.f, 1.f);
    camera.SetPosition(camera.Position() + (wanted - camera.Position()) * step);
  }
  if (Sway) {
    // Two slow, unrelated waves read as an operator's breathing rather than as a machine.
    _swayClock += delta * SwaySpeed;
    const float pitch = std::sin(_swayClock * 2.3f) * SwayAmount * 0.6f;
    const float yaw = std::sin(_swayClock * 1.7f + 1.1f) * SwayAmount;
    const float roll = std::sin(_swayClock * 1.3f + 2.0f) * SwayAmount * 0.4f;
    _sway = FromEuler({pitch, yaw, roll});
  } else {
    _sway = Quat(1, 0, 0, 0);
  }
  // A camera that is aimed each frame takes the sway from there.
  if (camera.Get<CameraFovTarget>()) return;
  camera.SetRotation(camera.Rotation() * glm::inverse(_applied) * _sway);
  _applied = _sway;
}
