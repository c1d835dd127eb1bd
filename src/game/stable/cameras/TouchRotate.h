// A camera that orbits a target at a fixed distance as the player drags.
#pragma once

#include "game/Engine.h"

class TouchRotate : public Component {
 public:
  static void Describe(Schema<TouchRotate>& schema);

  Ref<Object> target;
  float distance = 10;
  float xSpeed = 250;
  float ySpeed = 120;
  float x = 0;  // Yaw, in degrees.
  float y = 0;  // Pitch.
  float xsign = 1;

 private:
  void Start() override;
  void LateUpdate() override;
  void Place();
};
