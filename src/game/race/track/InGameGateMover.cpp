/*
 * Slides the gate sideways and spins its wheels over the same 12 seconds, both at an even pace so
 * that they stay matched.
 */
#include "game/race/track/InGameGateMover.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(InGameGateMover) { FIELDS(GateContainer, GateFrontWheels, GateBackWheels); }

void InGameGateMover::HideGate() {
  if (GateContainer) {
    Tweens::MoveLocalX(GateContainer, HIDDEN_X, HIDE_SECONDS).SetEase(Ease::Linear);
  }
  for (const Ref<Object>& wheels : {GateFrontWheels, GateBackWheels}) {
    if (!wheels) continue;
    // -1080 degrees is three full turns, which ends where it began; the mode makes the wheels
    // travel the whole way.
    Tweens::RotateLocal(wheels, {0, 0, WHEEL_TURN}, HIDE_SECONDS, Tweens::Turn::Beyond360)
        .SetEase(Ease::Linear);
  }
}
