/*
 * Keeps the object's poses after the last two fixed steps and, between steps, places it on the way
 * from the older to the newer. Each placement is remembered in _known, so a pose that differs from
 * it was set by others and is taken over before anything is blended or restored.
 */
#include "engine/physics/SmoothMotion.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"

namespace engine {

PLAIN_COMPONENT(SmoothMotion);

void SmoothMotion::OnEnable() {
  _previous = _latest = _known = ObjectPose();
  Physics::Current()._smoothed.push_back(this);
}

void SmoothMotion::OnDisable() {
  ReturnToTruePose();
  std::erase(Physics::Current()._smoothed, this);
}

void SmoothMotion::ReturnToTruePose() {
  // Without this, a pose set since the last placement would be overwritten by _latest.
  AdoptChanges();
  Place(_latest);
}

void SmoothMotion::NoteStep() {
  _known = ObjectPose();
  _previous = std::exchange(_latest, _known);
}

void SmoothMotion::ShowPoseBetweenSteps() {
  AdoptChanges();
  const float t = Time::FixedStepFraction();
  // Blending a rotation with itself would make it tremble in its last digit.
  const bool turns = _previous.rotation != _latest.rotation;
  Place({Lerp(_previous.position, _latest.position, t),
         turns ? glm::slerp(_previous.rotation, _latest.rotation, t) : _latest.rotation});
}

void SmoothMotion::AdoptChanges() {
  const Pose now = ObjectPose();
  // Axis by axis, so that a nudge sideways costs none of the way made forwards.
  for (int axis = 0; axis < 3; ++axis) {
    if (now.position[axis] == _known.position[axis]) continue;
    // Both ends get the new value, so the blend gives it at once instead of gliding there.
    _previous.position[axis] = _latest.position[axis] = now.position[axis];
  }
  if (now.rotation != _known.rotation) _previous.rotation = _latest.rotation = now.rotation;
}

void SmoothMotion::Place(const Pose& pose) {
  _known = pose;
  GetObject().SetLocalPosition(pose.position);
  GetObject().SetLocalRotation(pose.rotation);
}

SmoothMotion::Pose SmoothMotion::ObjectPose() const {
  return {GetObject().LocalPosition(), GetObject().LocalRotation()};
}

}  // namespace engine
