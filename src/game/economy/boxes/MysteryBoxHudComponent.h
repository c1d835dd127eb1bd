// The crown box of the HUD and of the results' crown row: the crowns won toward the next box, the
// box that pulses once it can be claimed, and the clock while it is cooling down. A tap on the box
// claims it, or else opens the popup that tells how long is left.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class SegmentBar;
class WaitTimer;

class MysteryBoxHudComponent : public Component {
 public:
  static void Describe(Schema<MysteryBoxHudComponent>& schema);

  static constexpr float PulseScale = 1.05f;
  static constexpr float PulseTime = 0.5f;

  void BoxRefresh();
  void SetIsVisible(bool visible) { isVisible = visible; }
  void OnMysteryBoxHudClicked();

  Ref<SegmentBar> MysteryBoxBar;
  Ref<Sprite> MysteryBoxSprite;
  Ref<Object> ClaimButton;
  Ref<Object> CooldownObj;
  Ref<WaitTimer> WaitTimerClock;
  Ref<Label> CooldownLabel;
  bool AllowClicking = false;
  bool isClaiming = false;
  bool didLiveRefresh = false;
  bool isVisible = true;
  float elapsed = 1;

 private:
  void Awake() override;
  void Update() override;
};
