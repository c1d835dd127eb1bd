// Moves its camera with a target, as an operator with the camera on the shoulder would: it keeps
// its offset to the target, smoothed, and may sway a little.
#pragma once

#include "game/Engine.h"

class HandheldCameraRig : public Component {
 public:
  static void Describe(Schema<HandheldCameraRig>& schema);

  void SetSway(bool sway) { Sway = sway; }
  // This frame's sway, to be laid over the direction in which the camera looks.
  Quat SwayRotation() const { return _sway; }

  // What it follows; nothing moves it while empty.
  Ref<Object> FollowTarget;
  // Whether it keeps its place and only turns (a fixed broadcast mount) or moves along.
  bool MovesAlong = false;
  Vec3 Offset{0, 2, -8};
  float Smoothing = 4;
  bool Sway = false;
  float SwayAmount = 0.35f;
  float SwaySpeed = 0.6f;

 private:
  void LateUpdate() override;
  float _swayClock = 0;
  Quat _sway{1, 0, 0, 0};
  // What it laid over the rotation itself, when nothing else aims the camera.
  Quat _applied{1, 0, 0, 0};
};
