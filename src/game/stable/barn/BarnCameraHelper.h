// Marks a barn camera. It has no behaviour; its two speeds are kept for the scenes that set them.
#pragma once

#include "game/Engine.h"

class BarnCameraHelper : public Component {
 public:
  static void Describe(Schema<BarnCameraHelper>& schema);

  float rotationSpeed = 6;
  float lerpSpeed = 3.25f;
};
