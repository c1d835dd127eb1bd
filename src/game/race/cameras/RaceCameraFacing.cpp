/*
 * Each frame LateUpdate picks the nearest camera that draws the race, copies its rotation onto the
 * object and sets a scale worked out from the one saved in Awake. GrowthFor gives the enlargement
 * and IsViewMirrored decides the sign of the width. With no such camera the object keeps its last
 * rotation and scale.
 */
#include "game/race/cameras/RaceCameraFacing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SceneRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Picture.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/WDRenderTextureHelper.h"

COMPONENT(RaceCameraFacing) { FIELDS(MinViewShare, MaxGrowth); }

Ref<Camera> RaceCameraFacing::DrawingCamera(Vec3 near) {
  Camera* nearest = nullptr;
  float nearestDistance = 0;
  for (Camera* camera : SceneRenderer::Current().cameras) {
    // The race's cameras draw behind the UI, each through its helper; the UI's camera has none.
    if (!camera->GetObject().Get<WDRenderTextureHelper>()) continue;
    const float distance = glm::distance(camera->GetObject().Position(), near);
    if (!nearest || distance < nearestDistance) {
      nearest = camera;
      nearestDistance = distance;
    }
  }
  return nearest;
}

float RaceCameraFacing::GrowthFor(float share, float height, float distance, float fieldOfView) {
  if (share <= 0 || height <= 0 || distance <= 0) return 1;
  // The height of the view at that distance. For a share of 0.05, a height of 1, a distance of 100
  // and a field of view of 90 degrees it is 200, so the growth is 10; at distance 10 it is 20 and
  // the growth is 1.
  const float pictureHeight = 2 * distance * std::tan(glm::radians(fieldOfView) / 2);
  return std::max(1.f, share * pictureHeight / height);
}

bool RaceCameraFacing::IsViewMirrored() {
  const auto& screens = ScreenManager::Instance;
  return screens && screens->GameRenderTexture &&
         screens->GameRenderTexture->GetObject().LocalScale().x < 0;
}

void RaceCameraFacing::Awake() { _ownScale = GetObject().LocalScale(); }

void RaceCameraFacing::LateUpdate() {
  Object& object = GetObject();
  const Ref<Camera> camera = DrawingCamera(object.Position());
  if (!camera) return;
  const Object& eye = camera->GetObject();
  // Parallel to the picture, upright in it: text reads alike in every corner of the view.
  object.SetRotation(eye.Rotation());
  const float parentHeight = object.Parent() ? object.Parent()->WorldScale().y : 1;
  // Starts from _ownScale, not from the current scale, or the growth would multiply up frame after
  // frame.
  const float growth = std::min(
      MaxGrowth, GrowthFor(MinViewShare, parentHeight * std::abs(_ownScale.y),
                           glm::distance(eye.Position(), object.Position()), camera->fieldOfView));
  const float turnOver = IsViewMirrored() ? -1 : 1;
  object.SetLocalScale(
      {_ownScale.x * growth * turnOver, _ownScale.y * growth, _ownScale.z * growth});
}
