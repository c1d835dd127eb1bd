// Drifts its object to one side and back for ever, and swells it as it goes when asked to: a slow
// motion for backdrops.
#pragma once

#include "game/Engine.h"

class ParallaxMover : public Component {
 public:
  static void Describe(Schema<ParallaxMover>& schema);

  float Distance = 0;
  float Time = 1;
  // Above 1, it grows to this scale and back.
  float Scale = 1;

 private:
  void Start() override;
};
