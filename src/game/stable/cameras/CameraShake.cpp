/*
 * Nudges the object's local position and rotation at random on each late update, starting from
 * whatever pose it has then.
 */
#include "game/stable/cameras/CameraShake.h"

#include "engine/scene/Schema.h"

namespace {

constexpr float RotationShare = 0.2f;

}  // namespace

COMPONENT(CameraShake) { FIELDS(SHAKE_INTENSITY); }

void CameraShake::LateUpdate() {
  Vec3 offset;
  // Redrawn until inside the unit sphere, so the shift is never longer than SHAKE_INTENSITY.
  do {
    offset = _random.Within(Vec3(1));
  } while (glm::dot(offset, offset) > 1);
  Object& camera = GetObject();
  camera.SetLocalPosition(camera.LocalPosition() + offset * SHAKE_INTENSITY);
  Quat rotation = camera.LocalRotation();
  const float reach = SHAKE_INTENSITY * RotationShare;
  for (int i = 0; i < 4; ++i) rotation[i] += _random.Range(-reach, reach);
  // Noise on the four components breaks the unit length a rotation needs.
  camera.SetLocalRotation(glm::normalize(rotation));
}
