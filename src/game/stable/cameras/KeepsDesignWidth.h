// For a close-up that frames a piece between panels at the screen's sides. The UI always shows its
// design's width whole, so on a screen narrower than the design the panels take the same share of
// the width while a camera of fixed vertical field would see less from side to side, and the piece
// would slip under them. There this widens the camera's field until it spans what it spans at the
// design's shape; on wider screens the camera keeps its own.
#pragma once

#include "game/Engine.h"

class KeepsDesignWidth : public Component {
 public:
  // The vertical field of view, in degrees, that shows at `aspect` the width that `fov` shows at
  // the design's shape.
  static float FieldOfViewFor(float fov, float aspect);

 private:
  void Awake() override;
  void LateUpdate() override;

  float _designFov = 0;
};
