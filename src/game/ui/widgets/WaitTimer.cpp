/*
 * Drives the clock's clips through the object's animator and stacks its parts by depth. On waking
 * the parts line up above the holder's own depth, and with NoIntro the ticking starts by itself;
 * otherwise it waits for a call.
 */
#include "game/ui/widgets/WaitTimer.h"

#include "engine/scene/Schema.h"

COMPONENT(WaitTimer) {
  FIELDS(DepthHolder, ClockFace, ClockFill, ClockHand);
  OPTIONAL_FIELDS(Checkmark);
  FIELDS(_animClockTick, _animClockComplete, NoIntro);
}

void WaitTimer::Awake() {
  _timerAnimator = GetObject().Get<UiAnimator>();
  SetDepth(DepthHolder->Depth());
}

void WaitTimer::Start() {
  if (NoIntro) PlayTimerImmediate();
}

void WaitTimer::SetDepth(int d) {
  DepthHolder->SetDepth(d);
  // Each part takes the next depth: for a holder at 10, face 11, fill 12, hand 13, check mark 14.
  ClockFace->SetDepth(d + 1);
  ClockFill->SetDepth(d + 2);
  ClockHand->SetDepth(d + 3);
  if (Checkmark) Checkmark->SetDepth(d + 4);
}

void WaitTimer::Play(const std::string& clip, float speed) {
  if (!_timerAnimator) return;
  _timerAnimator->Play(clip);
  // Set on every call, so that a clip played after the still timer does not keep its speed of 0.
  _timerAnimator->SetSpeed(speed);
}

void WaitTimer::PlayStaticTimer() { Play(_animClockTick, 0); }

void WaitTimer::PlayTimerImmediate() { Play(_animClockTick, 1); }

void WaitTimer::PlayCompleteAnimation() { Play(_animClockComplete, 1); }

void WaitTimer::UpdateFill(float amt) { ClockFill->SetFillAmount(amt); }
