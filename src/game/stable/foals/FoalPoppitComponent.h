// The bubble over the foal in the barn: how far its training or its growing up has come, and a tap
// that leads to its training. It follows the foal on the screen from the moment it shows until it
// is first punched.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class WaitTimer;

class FoalPoppitComponent : public Component {
 public:
  static void Describe(Schema<FoalPoppitComponent>& schema);

  // Where the bubble's lower left corner lies from the foal's place on the screen, in UI units:
  // just over its head. The barn's cameras have a vertical field of view, so this holds at any
  // width.
  static constexpr float LeftOffset = 60;
  static constexpr float BottomOffset = 188;
  static constexpr float PunchAmount = 0.1f;
  static constexpr float PunchTime = 0.1f;
  // A running fill never shows less than this, so that the bar reads as started.
  static constexpr float LeastFill = 0.15f;
  static constexpr float RefreshInterval = 1;

  // The fill of a bar that has come `progress` of the way, from 0 to 1.
  static float FillFor(double progress);

  // False, and nothing shown, without a foal.
  bool ShowIfFoalExists();
  void Hide();
  void Punch();
  void ForceContainerToOneScale();
  bool IsVisible() const { return _isVisible; }
  // Bound to the bubble's button.
  void OnFoalTapped();

  Ref<Object> FoalPoppitContainer;
  Ref<Sprite> FoalTimerFill;
  Ref<Label> FoalTimerLabel;
  Ref<Object> FoalPoppitCheck;
  Ref<WaitTimer> WaitTimerClock;
  Ref<Label> HintLabel;
  Ref<Object> TrainingCompleteContainer;

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void Refresh();
  // Puts the bubble over the foal as the barn's camera shows it now.
  void FollowFoal();
  void SetFill(float fill);

  bool _isVisible = false;
  bool _followsFoal = false;
  // Starts full, so that the first refresh comes in the first frame that it shows.
  float _elapsed = RefreshInterval;
};
