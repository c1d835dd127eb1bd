// A clock drawing: face, fill, hand and perhaps a check mark, with a ticking clip and a clip for
// when the wait is over. Its parts always draw in that order above their holder.
#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiAnimator.h"
#include "game/Engine.h"

class WaitTimer : public Component {
 public:
  static void Describe(Schema<WaitTimer>& schema);

  void SetDepth(int d);
  // The ticking clip, held still.
  void PlayStaticTimer();
  void PlayTimerImmediate();
  void PlayCompleteAnimation();
  // From 0 to 1.
  void UpdateFill(float amt);

  Ref<Widget> DepthHolder;
  Ref<Sprite> ClockFace;
  Ref<Sprite> ClockFill;
  Ref<Sprite> ClockHand;
  Ref<Sprite> Checkmark;
  std::string _animClockTick = "ClockTick";
  std::string _animClockComplete = "ClockComplete";
  bool NoIntro = false;

 private:
  void Awake() override;
  void Start() override;
  void Play(const std::string& clip, float speed);

  Ref<UiAnimator> _timerAnimator;
};
