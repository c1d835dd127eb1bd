// Rocks its object a few degrees either way, a thousand times.
#pragma once

#include "game/Engine.h"

class Wiggle : public Component {
 public:
  static void Describe(Schema<Wiggle>& schema);

  static constexpr int Passes = 1000;

  float WiggleAmount = 5;
  float WiggleTime = 0.3f;

 private:
  void Awake() override;
  void OnDestroy() override;

  Vec3 _endRotation{0};
};
