/*
 * Turns the object about the vertical by its offset from the main camera with the height taken
 * out.
 */
#include "game/foundation/core/Rotater.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"

PLAIN_COMPONENT(Rotater);

void Rotater::LateUpdate() {
  constexpr float RightBeneath = 0.001f;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 level = (camera->GetObject().Position() - GetObject().Position()) * Vec3(1, 0, 1);
  // This compares a squared length: within about 0.03 units there is no steady direction, so the
  // last rotation stays.
  if (glm::dot(level, level) > RightBeneath) GetObject().SetRotation(LookRotation(level));
}
