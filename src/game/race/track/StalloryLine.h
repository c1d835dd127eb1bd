// The close-finish line, a short way before the finish line: it slows the race down for its last
// strides. It is armed with the finish line and acts only in the run, for a horse on its last lap.
#pragma once

#include "game/Engine.h"

class HorseController;

class StalloryLine : public Component {
 public:
  static void Describe(Schema<StalloryLine>& schema);

  static inline Ref<StalloryLine> Instance;

  void Activate() { isActive = true; }
  void Deactivate() { isActive = false; }
  void DoStallory();
  // What the trigger does for a horse found above the collider.
  void OnHorseEntered(const HorseController& horse);

  bool isActive = true;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
};
