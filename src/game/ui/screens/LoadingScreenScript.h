// The screen that covers a change of scene: it loads `Helpers::SCENE_TO_LOAD`, stays up a short
// while, starts the race when the race's scene is in, and then says that the load is over. Its tip
// variant shows a picture with a title and a tip, a different one at each load.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class Mission;

class LoadingScreenScript : public Component {
 public:
  static void Describe(Schema<LoadingScreenScript>& schema);

  static constexpr std::string_view RaceSceneName = "Gameplay";
  static constexpr std::string_view WinnersCircleSceneName = "WinnersCircle";
  static constexpr int TipCount = 3;
  static constexpr int WinnersCircleMajorIndex = 5;
  // A load that was quicker than this keeps the screen up for the longer wait.
  static constexpr double QuickLoadMilliseconds = 3250;
  static constexpr float QuickLoadWait = 1.75f;
  static constexpr float SlowLoadWait = 0.35f;
  static constexpr float RaceFadeTime = 0.5f;

  // Once a load, after the least time that the screen stays up.
  static inline Wendrel::Utils::Event OnLoadComplete;
  static void RaiseLoadComplete() { OnLoadComplete.Raise(); }

  // "raceSeasonLoading" before a training or seasonal race, else "loading".
  static std::string_view TipFamily(const Mission* activeMission);
  // A region's fifth major race and the finales of the race season are run in the winners circle.
  static bool LoadsWinnersCircleFirst(const Mission* activeMission, std::string_view target);
  // How long the screen stays once the scene is in.
  static float MinimumDisplayTime(double loadMilliseconds);

  void GetRandomTip();

  Ref<Label> TitleLabel;
  Ref<Label> TipLabel;
  bool isLoadingScreenNoImage = false;
  bool isTextureLoaded = false;

 private:
  void Awake() override;
  void Start() override;
  void HandleOnScreenTransitionIn(std::string_view screenName);
  Routine Load();
  void StartRace();
  Routine LetGoOfPictures();

  bool _hasStartedLoad = false;
};
