// Turns a trophy's stand every frame by so many degrees a second about each axis.
#pragma once

#include "game/Engine.h"

class TrophySpinner : public Component {
 public:
  static void Describe(Schema<TrophySpinner>& schema);

  void SetRate(Vec3 degreesPerSecond) { rate = degreesPerSecond; }

  Vec3 rate{0};

 private:
  void Update() override;
};
