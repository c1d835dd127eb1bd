// A line that draws itself out from its centre when it appears, also while the game is paused.
#pragma once

#include "game/Engine.h"

class AnimatedLineExpand : public Component {
 public:
  static void Describe(Schema<AnimatedLineExpand>& schema);

  static constexpr float ExpandTime = 0.7f;
  static constexpr float ExpandDelay = 0.25f;

  Ref<Object> spriteTransform;

 private:
  void Awake() override;
  void Start() override;
};
