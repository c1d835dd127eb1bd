// The stamina bar of the gameplay HUD, set by the player's horse every movement step. It either
// fills its sprite or sizes it, as the screen's asset says.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class StaminaBar : public Component {
 public:
  static void Describe(Schema<StaminaBar>& schema);

  static inline Ref<StaminaBar> Instance;

  // The fraction of the reserve left.
  void SetStamina(float pct);

  Ref<Sprite> bar;
  bool isFill = false;
  int maxWidth = 0;

 private:
  void Awake() override;
  void Start() override;
};
