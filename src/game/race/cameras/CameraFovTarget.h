// Aims its camera at a target and sets the field of view so that a given width around the target
// fills the picture, however far away it is: a broadcast camera keeps the field in frame from the
// far end of a straight as from up close.
#pragma once

#include "engine/render/Camera.h"
#include "game/Engine.h"

class CameraFovTarget : public Component {
 public:
  static void Describe(Schema<CameraFovTarget>& schema);

  // The field of view that shows `width` at `distance`, within the limits.
  static float FovFor(float width, float distance, float aspect, float minFov, float maxFov);

  Ref<Object> FollowTarget;
  // Scene units across that should fill the picture.
  float FrameWidth = 40;
  float MinFov = 4;
  float MaxFov = 45;
  float Smoothing = 6;

 private:
  void LateUpdate() override;
};
