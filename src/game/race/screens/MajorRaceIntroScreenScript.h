// The intro of a major race or a season's finale: the race's name sweeps in from one side and its
// reward from the other, over the course; a tap starts the countdown.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class MajorRaceIntroScreenScript : public Component {
 public:
  static void Describe(Schema<MajorRaceIntroScreenScript>& schema);

  static constexpr float OffScreenX = 1200;
  static constexpr float RestX = 20;
  static constexpr float EntryDelay = 1;
  static constexpr float EntryTime = 0.5f;
  static constexpr float ScrimTime = 0.5f;
  static constexpr float TrimTime = 0.15f;

  void OnTapToContinue();
  void DoRaceLabelDrift();

  Ref<Object> TextGradientScrim;
  Ref<Label> RaceLabel;
  Ref<Label> RaceRewardLabel;
  Ref<Object> LineSeparator;
  Ref<Sprite> SpecialSprite;
  Ref<Object> RewardContainer;

 private:
  void Awake() override;
  void Start() override;

  bool _hasTapped = false;
};
