// The brass plate over the player's result row. For a first, second or third place it says "WIN!",
// "PLACE!" or "SHOW!", grants one to three race crowns and flies them into the crown bar of the
// mystery-box widget, one segment per crown.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class MysteryBoxHudComponent;
class SegmentBar;

class UserResultRowHighlight : public Component {
 public:
  static void Describe(Schema<UserResultRowHighlight>& schema);

  static constexpr float FaintCrownAlpha = 0.1f;
  static constexpr float SequenceDelay = 3;
  static constexpr float SlideTime = 0.2f;
  static constexpr float PulseAmount = 0.3f;
  static constexpr float PulseTime = 0.3f;
  // The crown box's wait from its last claim, during which no crowns are granted.

  void SetData(int userPlace, const AnyObject& toAttach, const Ref<MysteryBoxHudComponent>& box);
  void SetDepth(int BaseDepth);
  void HideCrowns();

  void OnSequenceBegin();
  void OnAnimatedIn();
  void PlayCrownSounds();
  void OnCrownMoveFinish(const Ref<Sprite>& crown);
  Routine DoCrownPulseAnimation();
  void DoCrownMoveAnimation();

  int GetNumSegments() const { return _numSegments; }
  // Above 0 while the crown box still counts down, else -1.
  static int GetSecondsUntilCrownBoxAvailable();

  Ref<Object> Container;
  Ref<Object> OutlineGroup;
  Ref<Object> ResultContainer;
  Ref<Sprite> CrownOne;
  Ref<Sprite> CrownTwo;
  Ref<Sprite> CrownThree;
  Ref<Label> ResultLabel;
  Ref<Sprite> PlaceBG;
  Ref<Sprite> PlaceBevel;
  Ref<Sprite> CrownBG;

 private:
  void Awake() override;
  void SetCrownAlpha(float alpha);
  void FlyCrown(const Ref<Sprite>& crown, Vec3 target, float delay, float time);

  Ref<SegmentBar> _targetSegmentBar;
  int _userPlace = 0;
  int _numSegments = 0;
  int _crownsGranted = 0;
};
