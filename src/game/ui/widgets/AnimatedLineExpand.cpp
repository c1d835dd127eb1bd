/*
 * Flattens the object's width to zero in Awake, then Start widens it to an x scale of 1, finishing
 * 0.95 seconds later (0.25 delay plus 0.7 growth).
 */
#include "game/ui/widgets/AnimatedLineExpand.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(AnimatedLineExpand) { OPTIONAL_FIELDS(spriteTransform); }

void AnimatedLineExpand::Awake() {
  const Vec3 scale = GetObject().LocalScale();
  GetObject().SetLocalScale({0, scale.y, scale.z});
}

void AnimatedLineExpand::Start() {
  Tweens::ScaleX(GetObject(), 1, ExpandTime).SetDelay(ExpandDelay).SetUnscaled();
}
