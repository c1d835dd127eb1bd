// The speed bar of the gameplay HUD. The player's horse sets it every movement step; only the top
// third of the speed range shows, so the bar moves where the race is decided.
#pragma once

#include "engine/ui/Widget.h"
#include "game/Engine.h"

class SpeedBar : public Component {
 public:
  static void Describe(Schema<SpeedBar>& schema);

  static inline Ref<SpeedBar> Instance;

  // From 0 to 1 of the horse's top speed.
  void SetSpeed(float pct);

  Ref<Widget> bar;
  int maxWidth = 0;

 private:
  void Awake() override;
  void Start() override;
};
