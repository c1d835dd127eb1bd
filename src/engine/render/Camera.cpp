/*
 * Enters live cameras in the scene renderer's list and converts between world, viewport and screen
 * points. WorldToViewport and ViewportToWorld both go by Spread(), so one undoes the other.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/SceneRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"

namespace engine {

COMPONENT(Camera) { FIELDS(fieldOfView, nearPlane, farPlane, order, layers, clear, background); }

Ref<Camera> Camera::Main() {
  for (Camera* camera : SceneRenderer::Current().cameras) {
    if (camera->GetObject().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { SceneRenderer::Current().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(SceneRenderer::Current().cameras, this); }

float Camera::Aspect() const {
  const Vec2 size = target ? target->Size() : Screen::Size();
  return size.x / size.y;
}

// At 90 degrees and an aspect of 2 this is (2, 1).
Vec2 Camera::Spread() const { return Vec2(Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2); }

Mat4 Camera::ViewProjection() const {
  // The object's scale is left out, or it would stretch the picture.
  const Mat4 pose = ComposeMatrix(GetObject().Position(), GetObject().Rotation(), Vec3(1));
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane) *
         glm::inverse(pose);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::inverse(GetObject().Rotation()) * (point - GetObject().Position());
  // With a spread of (1, 1), local (1, 0, 2) becomes 1 / (1 * 2 * 2) + 0.5 = 0.75 across and 0.5
  // up. Behind the camera z is negative and x and y come out mirrored.
  return {Vec2(local) / (Spread() * local.z * 2.f) + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local = Vec3((Vec2(point) * 2.f - 1.f) * Spread(), 1) * point.z;
  return GetObject().Position() + GetObject().Rotation() * local;
}

Ray Camera::RayThrough(Vec2 pixel) const {
  const Vec2 point = pixel / Vec2(Screen::Size());
  const Vec3 start = ViewportToWorld({point, nearPlane});
  return {start, glm::normalize(ViewportToWorld({point, farPlane}) - start)};
}

}  // namespace engine
