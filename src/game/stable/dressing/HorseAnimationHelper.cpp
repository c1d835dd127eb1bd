/*
 * Moves a horse model between its clips by asking one animator, found on first need and then kept,
 * for a cross-fade or a plain play. Without an animator a request does nothing.
 */
#include "game/stable/dressing/HorseAnimationHelper.h"

#include "engine/scene/Schema.h"

namespace {

constexpr float FrozenIdleFade = 0.5f;
constexpr float IdleFade = 0.3f;

}  // namespace

COMPONENT(HorseAnimationHelper) {
  OPTIONAL_FIELDS(horseAnimation);
  FIELDS(frozenIdleOnStart);
  HANDLERS(GoToFrozenIdle, GoToTrot, GoToIdle);
}

void HorseAnimationHelper::Start() {
  if (frozenIdleOnStart) GoToFrozenIdle();
}

Ref<Animator> HorseAnimationHelper::Animation() {
  if (!horseAnimation) horseAnimation = GetObject().Get<Animator>();
  return horseAnimation;
}

void HorseAnimationHelper::GoToFrozenIdle() {
  if (const auto animation = Animation()) animation->CrossFade("Idle_05", FrozenIdleFade);
}

void HorseAnimationHelper::GoToTrot() {
  // Cleared so that a trot asked for before Start runs is not replaced there by the frozen idle.
  frozenIdleOnStart = false;
  if (const auto animation = Animation()) animation->Play("trot");
}

void HorseAnimationHelper::GoToIdle() {
  const auto animation = Animation();
  // A repeated request while idle is playing is dropped, so the fade does not begin again.
  if (animation && !animation->IsPlaying("idle")) animation->CrossFade("idle", IdleFade);
}
