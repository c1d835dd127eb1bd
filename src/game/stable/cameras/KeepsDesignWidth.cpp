/*
 * Works each frame from the field stored in Awake, so the widening never compounds.
 */
#include "game/stable/cameras/KeepsDesignWidth.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"

PLAIN_COMPONENT(KeepsDesignWidth);

float KeepsDesignWidth::FieldOfViewFor(float fov, float aspect) {
  const float designAspect = static_cast<float>(Screen::DesignSize.x) / Screen::DesignSize.y;
  // Written as a negation so that NaN is turned away too.
  if (!(aspect > 0) || aspect >= designAspect) return fov;
  // At half the design's aspect the half-height doubles: 60 degrees gives 0.577, then 1.155, so
  // about 98 degrees.
  const float halfHeight = std::tan(glm::radians(fov) / 2) * designAspect / aspect;
  return glm::degrees(2 * std::atan(halfHeight));
}

void KeepsDesignWidth::Awake() {
  if (const auto camera = GetObject().Get<Camera>()) _designFov = camera->fieldOfView;
}

void KeepsDesignWidth::LateUpdate() {
  if (const auto camera = GetObject().Get<Camera>())
    camera->fieldOfView = FieldOfViewFor(_designFov, camera->Aspect());
}
