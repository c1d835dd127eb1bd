#include "game/race/cameras/CameraFovTarget.h"

#include <cmath>

#include "engine/scene/Schema.h"
#include "game/race/cameras/HandheldCameraRig.h"

COMPONENT(CameraFovTarget) {
  OPTIONAL_FIELDS(FollowTarget);
  FIELDS(FrameWidth, MinFov, MaxFov, Smoothing);
}

float CameraFovTarget::FovFor(float width, float distance, float aspect, float minFov,
                              float maxFov) {
  if (distance <= 0 || aspect <= 0) return maxFov;
  // The field of view is vertical: the width across becomes a height through the aspect.
  const float halfHeight = width / aspect / 2;
  const float fov = glm::degrees(2 * std::atan(halfHeight / distance));
  return std::clamp(fov, minFov, maxFov);
}

void CameraFovTarget::LateUpdate() {
  if (!FollowTarget) return;
  Object& object = GetObject();
  const Vec3 target = FollowTarget->Position();
  object.LookAt(target);
  if (const auto rig = object.Get<HandheldCameraRig>()) {
    object.SetRotation(object.Rotation() * rig->SwayRotation());
  }
  const auto camera = object.Get<Camera>();
  if (!camera) return;
  const float wanted =
      FovFor(FrameWidth, glm::length(target - object.Position()), camera->Aspect(), MinFov, MaxFov);
  const float step = std::clamp(Time::Delta() * Smoothing, 0.f, 1.f);
  camera->fieldOfView += (wanted - camera->fieldOfView) * step;
}
