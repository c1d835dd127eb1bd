// Switches a horse model between standing, standing quite still, and the trot.
#pragma once

#include "engine/animation/Animator.h"
#include "game/Engine.h"

class HorseAnimationHelper : public Component {
 public:
  static void Describe(Schema<HorseAnimationHelper>& schema);

  void GoToFrozenIdle();
  void GoToTrot();
  void GoToIdle();

  Ref<Animator> horseAnimation;
  bool frozenIdleOnStart = true;

 private:
  void Start() override;
  // The model's own, when the scene names none.
  Ref<Animator> Animation();
};
