/*
 * Runs an endless scale and fade on each glow that is set.
 */
#include "game/ui/widgets/AnimatedPulseHighlight.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(AnimatedPulseHighlight) {
  OPTIONAL_FIELDS(glow1, glow2);
  FIELDS(time);
}

void AnimatedPulseHighlight::Start() {
  Pulse(glow1, 0);
  Pulse(glow2, SecondGlowDelay);
}

void AnimatedPulseHighlight::Pulse(const Ref<Sprite>& glow, float delay) const {
  if (!glow) return;
  Object& object = glow->GetObject();
  // The target is relative to the glow's own scale, so 0.8 grows to 1.2. Both tweens share time
  // and delay to stay in step.
  Tweens::Scale(object, object.LocalScale() * Growth, time)
      .SetDelay(delay)
      .SetLoops(Tween::Forever, LoopType::Restart);
  Tweens::Fade(glow, 0, time).SetDelay(delay).SetLoops(Tween::Forever, LoopType::Restart);
}
