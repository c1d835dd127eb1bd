// What a tap on the crown box shows while it cannot be claimed: the time left of its day-long wait,
// with a video that takes an hour off, or the crowns still to win. Once both are done it offers the
// box itself.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/popups/WDPopupBase.h"

class SegmentBar;
class WaitTimer;

class MysteryBoxSpeedupPopup : public WDPopupBase {
 public:
  static void Describe(Schema<MysteryBoxSpeedupPopup>& schema);

  static constexpr int AdSecondsReduced = 3600;
  static constexpr std::string_view AdLocation = "MysteryBoxSpeedup";
  static constexpr std::string_view AdReward = "crateWaitTimeHoursReduced";
  static constexpr float SlideOutHeight = -700;
  static constexpr float SlideOutTime = 0.5f;

  void OnWatchAdClicked();
  void OnAdCompleted(bool watched);
  void OnClaimClicked();
  void OnCloseClicked();
  void Tick();

  Ref<Object> WatchAdButton;
  Ref<Object> ClaimButton;
  Ref<Object> CountdownObjects;
  Ref<WaitTimer> WaitTimerClock;
  Ref<Sprite> CountdownBarSprite;
  Ref<Label> CountdownLabel;
  Ref<Object> CrownsRemainingObjects;
  Ref<SegmentBar> MysteryBoxBar;
  Ref<Label> CrownsRemainLabel;
  float elapsed = 1;
  float origCountdownBarWidth = 948;
  bool isCountingDown = true;
  bool wasCountingDown = true;

 private:
  void Awake() override;
  void Update() override;
};
