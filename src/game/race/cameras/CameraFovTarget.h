// Aims its camera at a target and sets the field of view so that a given width around the target
// fills the picture, however far away it is: a broadcast camera keeps the field in frame from the
// far end of a straight as from up close, and closes in on the player's horse in the close finish.
#pragma once

#include "engine/render/Camera.h"
#include "game/Engine.h"

class CameraFovTarget : public Component {
 public:
  static void Describe(Schema<CameraFovTarget>& schema);

  // The field of view that shows `width` at `distance`, within the limits.
  static float FovFor(float width, float distance, float aspect, float minFov, float maxFov);
  // The width to frame for a field heading that way, seen along `look`: a field seen from the side
  // spreads along its way, one seen head-on or from behind only across the lanes. Without a
  // head-on width, or a way to tell, it is the side-on one.
  static float WidthFor(Vec3 look, Vec3 heading, float sideOn, float headOn);

  Ref<Object> FollowTarget;
  // Scene units across that should fill the picture.
  float FrameWidth = 40;
  // The width for a field seen head-on or from behind, blended towards FrameWidth as the view
  // turns to the side; 0 keeps FrameWidth from every side.
  float HeadOnFrameWidth = 0;
  // The width while the race is in its close finish; 0 keeps the others.
  float CloseFinishFrameWidth = 0;
  float MinFov = 4;
  float MaxFov = 45;
  float Smoothing = 6;

 private:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  bool _isCloseFinish = false;
};
