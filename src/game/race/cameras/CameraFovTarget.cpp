/*
 * Each LateUpdate turns the camera's object towards FollowTarget, lays the handheld sway on top,
 * picks a width to frame and eases the field of view towards the angle that shows it. WidthFor
 * chooses the width from the viewing direction and FovFor turns it into an angle; both are pure
 * functions. The race state reaches the calculation only through _isCloseFinish, which the
 * subscription made in Awake keeps current.
 */
#include "game/race/cameras/CameraFovTarget.h"

#include <cmath>

#include "engine/scene/Schema.h"
#include "game/race/cameras/HandheldCameraRig.h"
#include "game/race/flow/InGameFlowManager.h"

COMPONENT(CameraFovTarget) {
  OPTIONAL_FIELDS(FollowTarget, HeadOnFrameWidth, CloseFinishFrameWidth);
  FIELDS(FrameWidth, MinFov, MaxFov, Smoothing);
}

void CameraFovTarget::Awake() {
  InGameFlowManager::OnStateChanged.Subscribe(this, [this](InGameFlowManager::FlowState state) {
    // Whichever state follows Stallory clears the flag again.
    _isCloseFinish = state == InGameFlowManager::FlowState::Stallory;
  });
}

void CameraFovTarget::OnDestroy() { InGameFlowManager::OnStateChanged.Unsubscribe(this); }

float CameraFovTarget::FovFor(float width, float distance, float aspect, float minFov,
                              float maxFov) {
  if (distance <= 0 || aspect <= 0) return maxFov;
  // The field of view is vertical: the width across becomes a height through the aspect.
  const float halfHeight = width / aspect / 2;
  // Width 40 at aspect 2 gives a half height of 10, so at distance 100 the angle is 2 * atan(0.1),
  // about 11.4 degrees.
  const float fov = glm::degrees(2 * std::atan(halfHeight / distance));
  return std::clamp(fov, minFov, maxFov);
}

float CameraFovTarget::WidthFor(Vec3 look, Vec3 heading, float sideOn, float headOn) {
  const Vec2 along = {look.x, look.z};
  const Vec2 way = {heading.x, heading.z};
  if (headOn <= 0 || glm::length(along) <= 0 || glm::length(way) <= 0) return sideOn;
  const Vec2 a = glm::normalize(along);
  const Vec2 b = glm::normalize(way);
  // The cross product of two unit vectors is the sine of the angle between them: at 30 degrees,
  // widths of 40 and 10 blend to 10 + 30 * 0.5 = 25.
  const float side = std::abs(a.x * b.y - a.y * b.x);
  return headOn + (sideOn - headOn) * side;
}

void CameraFovTarget::LateUpdate() {
  if (!FollowTarget) return;
  Object& object = GetObject();
  const Vec3 target = FollowTarget->Position();
  object.LookAt(target);
  if (const auto rig = object.Get<HandheldCameraRig>()) {
    // LookAt has just replaced the rotation, so the sway does not build up from frame to frame.
    object.SetRotation(object.Rotation() * rig->SwayRotation());
  }
  const auto camera = object.Get<Camera>();
  if (!camera) return;
  // The target rides with the player's horse, so it heads where the field does.
  const float width =
      _isCloseFinish && CloseFinishFrameWidth > 0
          ? CloseFinishFrameWidth
          : WidthFor(target - object.Position(), FollowTarget->Rotation() * Vec3(0, 0, 1),
                     FrameWidth, HeadOnFrameWidth);
  const float wanted =
      FovFor(width, glm::length(target - object.Position()), camera->Aspect(), MinFov, MaxFov);
  const float step = std::clamp(Time::Delta() * Smoothing, 0.f, 1.f);
  camera->fieldOfView += (wanted - camera->fieldOfView) * step;
}
