/*
 * Turns the object back by WiggleAmount and then swings it to the same angle on the other side: at
 * 30 degrees with an amount of 5, between 25 and 35.
 */
#include "game/ui/widgets/Wiggle.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(Wiggle) { FIELDS(WiggleAmount, WiggleTime); }

void Wiggle::Awake() {
  const Vec3 angles = GetObject().LocalEuler();
  GetObject().SetLocalEuler({angles.x, angles.y, angles.z - WiggleAmount});
  _endRotation = {angles.x, angles.y, angles.z + WiggleAmount};
  Tweens::RotateLocal(GetObject(), _endRotation, WiggleTime)
      .SetEase(Ease::Linear)
      .SetLoops(Passes, LoopType::Yoyo);
}

// The swing may still have passes left.
void Wiggle::OnDestroy() { Tweens::Kill(GetObject()); }
