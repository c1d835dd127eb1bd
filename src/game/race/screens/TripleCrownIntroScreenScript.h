// The first region's five major races, shown one after the other with their purses to the
// player who has just finished the first races, before the career map opens. Not part of a race:
// the tutorial opens it in the main scene.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class Mission;

class TripleCrownIntroScreenScript : public Component {
 public:
  static void Describe(Schema<TripleCrownIntroScreenScript>& schema);

  static constexpr int MajorRaces = 5;
  static constexpr float OffScreenX = 1200;
  static constexpr float RestX = 20;
  static constexpr float DriftX = 10;
  static constexpr float MoveTime = 0.5f;
  static constexpr float DriftTime = 3;
  static constexpr float TrimTime = 0.15f;
  static constexpr float ScrimFadePerSecond = 0.5f;
  static constexpr float BackingDriftX = -750;
  static constexpr float BackingDriftTime = 30;
  static constexpr float InfoDelay = 2;
  static constexpr float TapDelay = 10;

  void HandleOnScreenTransitionIn(std::string_view screenName);
  void OnTapToContinue();
  void EnableTapToContinue();
  void MoveRaceLabelTextIn();
  void DoRaceLabelDrift();
  void MoveRaceLabelTextOut();
  void MoveRaceRewardTextIn();
  void DoRaceRewardLabelDrift();
  void MoveRaceRewardLabelOut();
  Routine FadeInBackground();

  int GetMissionIdx() const { return missionIdx; }

  Ref<Object> BackingTexture;
  Ref<Sprite> Scrim;
  Ref<Label> TapToContinueLabel;
  Ref<Label> RaceLabel;
  Ref<Label> RaceRewardLabel;
  Ref<Object> LineSeparator;
  Ref<Object> InfoLabel;
  Ref<AudioSource> AudioSrc;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Begin();
  static void Whoosh();

  int missionIdx = 0;
  std::shared_ptr<Mission> _curMission;
  bool _hasTapped = false;
};
