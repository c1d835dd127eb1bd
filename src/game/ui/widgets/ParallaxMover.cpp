/*
 * Runs two endless linear tweens of the same length, one sideways and one in scale, so the object
 * is largest when it is farthest from its start.
 */
#include "game/ui/widgets/ParallaxMover.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(ParallaxMover) { FIELDS(Distance, Time, Scale); }

void ParallaxMover::Start() {
  Tweens::MoveLocalX(GetObject(), GetObject().LocalPosition().x + Distance, Time)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever, LoopType::Yoyo);
  if (Scale <= 1) return;
  Tweens::Scale(GetObject(), Scale, Time)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever, LoopType::Yoyo);
}
