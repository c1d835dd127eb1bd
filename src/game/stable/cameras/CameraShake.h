// Jitters a camera a little every frame, as a hand-held one does.
#pragma once

#include "engine/base/Random.h"
#include "game/Engine.h"

class CameraShake : public Component {
 public:
  static void Describe(Schema<CameraShake>& schema);

  float SHAKE_INTENSITY = 0.003f;

 private:
  void LateUpdate() override;

  // For show only, so it leaves the game's own numbers alone.
  RandomStream _random{0x5ca1ab1e};
};
