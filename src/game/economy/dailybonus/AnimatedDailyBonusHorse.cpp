/*
 * Slides a runner to the finish at an even speed while a second tween rocks it, then levels it and
 * raises the shared finish event with its badge and number.
 */
#include "game/economy/dailybonus/AnimatedDailyBonusHorse.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(AnimatedDailyBonusHorse) { FIELDS(MyPlaceLabel, MyIndex); }

namespace {

// The rocking is only for show, so it leaves the race's own draws alone.
RandomStream& ShowRandom() {
  // The fixed seed gives the same series of delays in each run of the program.
  static RandomStream stream(0x5EED);
  return stream;
}

}  // namespace

void AnimatedDailyBonusHorse::Start() { MyPlaceLabel->SetActive(false); }

void AnimatedDailyBonusHorse::StartRace(float time) {
  Object& self = GetObject();
  // Tweens from an earlier start would pull against the new ones.
  Tweens::Kill(self);
  Tweens::MoveLocalX(self, FinishX, time)
      .SetEase(Ease::Linear)
      .SetSnapping()
      .OnComplete(this, &AnimatedDailyBonusHorse::OnRaceFinish);
  self.SetLocalEuler({0, 0, 0});
  // A thousand swings of 0.4 seconds last 400, so the finish normally ends the rocking.
  rotator = Tweens::RotateLocal(self, {0, 0, RockDegrees}, RockTime)
                .SetLoops(RockLoops, LoopType::Yoyo)
                .SetDelay(ShowRandom().Range(0.f, MaxRockDelay))
                .SetEase(Ease::InOutSine);
}

void AnimatedDailyBonusHorse::StopRocking() { rotator.Kill(); }

void AnimatedDailyBonusHorse::OnRaceFinish() {
  StopRocking();
  Tweens::RotateLocal(GetObject(), {0, 0, 0}, StraightenTime);
  OnFinishLineCrossed.Raise(MyPlaceLabel, MyIndex);
}
