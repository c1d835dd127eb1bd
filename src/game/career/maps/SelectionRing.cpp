/*
 * Spins its object without end and scales it in and out of view.
 */
#include "game/career/maps/SelectionRing.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float RingAlpha = 0.33f;

}  // namespace

PLAIN_COMPONENT(SelectionRing);

void SelectionRing::Awake() {
  _sp = GetObject().Get<Sprite>();
  GetObject().SetLocalEuler(_rotVec);
}

void SelectionRing::Start() {
  if (_sp) _sp->SetAlpha(RingAlpha);
  // Each loop adds a full turn of -360 degrees at constant speed, so the restart falls on the same
  // angle and does not show.
  Tweens::RotateLocal(GetObject(), _rotVec, TurnSeconds, Tweens::Turn::Beyond360)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever, LoopType::Restart);
}

void SelectionRing::ShowRing() {
  GetObject().SetLocalScale(0);
  Tweens::Scale(GetObject(), 1, ShowSeconds).SetEase(Ease::OutSine);
}

void SelectionRing::HideRing() { GetObject().SetLocalScale(0); }
