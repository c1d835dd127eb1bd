/*
 * Starts one endless yoyo tween in Start, from the object's resting place to Amount away on the
 * chosen axis; a negative Amount sets off the other way.
 */
#include "game/ui/widgets/Bounce.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(Bounce) { FIELDS(Direction, Amount); }

void Bounce::Start() {
  const Vec3 at = GetObject().LocalPosition();
  const Tween bounce = Direction == BounceDirection::UPDOWN
                           ? Tweens::MoveLocalY(GetObject(), at.y + Amount, BounceTime)
                           : Tweens::MoveLocalX(GetObject(), at.x + Amount, BounceTime);
  bounce.SetEase(Ease::InSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}
