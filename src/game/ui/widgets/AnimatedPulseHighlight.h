// One or two glows that swell and fade over and over, the second a little after the first.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class AnimatedPulseHighlight : public Component {
 public:
  static void Describe(Schema<AnimatedPulseHighlight>& schema);

  static constexpr float Growth = 1.5f;
  static constexpr float SecondGlowDelay = 0.25f;

  Ref<Sprite> glow1;
  Ref<Sprite> glow2;
  float time = 1;

 private:
  void Start() override;
  void Pulse(const Ref<Sprite>& glow, float delay) const;
};
