// The ring that turns slowly round the chosen race of the classic map.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class SelectionRing : public Component {
 public:
  static constexpr float TurnSeconds = 10;
  static constexpr float ShowSeconds = 0.25f;

  void ShowRing();
  void HideRing();

 private:
  void Awake() override;
  void Start() override;

  Vec3 _rotVec{0, 0, -360};
  Ref<Sprite> _sp;
};
