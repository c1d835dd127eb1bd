// The tutorial and the computer horses' difficulty. The tutorial walks a new player through the
// first two races with a short chain of popups, picked up at the first main menu of a run from the
// phase saved in the profile; it also answers which buttons of the career are open yet. After every
// race the difficulty moves: wins raise the cap on the computer horses' random spread, losses lower
// it. All of its state lives in the player's profile.
#pragma once

#include <string_view>

#include "game/Engine.h"

class Mission;

class FTUEManager : public Component {
 public:
  static inline Ref<FTUEManager> Instance;
  static void Describe(Schema<FTUEManager>& schema);

  // The phases of the tutorial.
  static constexpr int PhaseNewPlayer = 0;
  static constexpr int PhaseFirstRace = 1;
  static constexpr int PhaseFirstRaceDone = 2;
  static constexpr int PhaseSecondRaceDone = 3;
  static constexpr int PhaseDone = 4;

  // Until the tutorial is done, the computer horses keep to this cap.
  static constexpr float TutorialCpuMaxAttrib = -8;
  // The stakes win streak counts runs of wins up from 1 and runs of losses down from -1.
  static constexpr float WhipTimerSpecialRegion = 1.75f;
  static constexpr float WhipTimerFirstRegion = 2.0f;
  static constexpr float WhipTimerLastRegion = 0.5f;
  // Breeding is suggested after every fourth race, from the second circuit race of a region.
  static constexpr int BreedingPromptEvery = 4;
  static constexpr int BreedingPromptFromRace = 2;

  // The chain of the tutorial, run from popup buttons and screen arrivals.
  void ProcessFTUEPhase();
  void ShowInitialPopup();
  void ShowFirstRaceCompletePopup();
  void ShowSecondRaceCompletePopup();
  void OnFtuePhaseComplete();
  void OnInitialPopupClosed();
  void WaitForRaceComplete(std::string_view screenName);
  void OnFirstRaceCompletePopupClosed();
  void WaitForSecondRaceComplete(std::string_view screenName);
  void OnSecondRaceCompletePopupClosed();
  void WaitForMapReturn(std::string_view screenName);
  void OnGoodLuckPopupClosed();

  // What the player may use yet.
  static bool IsFtueDone();
  // The career opens up once the player is past the first race or has run a few.
  static bool IsMajorEventButtonActive() { return IsBarnButtonActive(); }
  static bool IsTrainingButtonActive() { return IsBarnButtonActive(); }
  static bool IsBarnButtonActive();
  static bool IsRegionSelectorActive();
  // The tutorial race has no whip, for the player or the computer horses.
  static bool IsWhipButtonActive();
  // The coat is chosen freely until the barn opens.
  static bool IsHorseEditingAllowed() { return !IsBarnButtonActive(); }
  static bool HasLearnedStartMechanic();
  static void SetHasLearnedStartMechanic();
  static bool HasLearnedWhipMechanic();
  static void SetHasLearnedWhipMechanic();

  // The difficulty. The mission is not looked at: the cap is the player's, whatever the race.
  static float CpuHorseMaxAttrib(const Mission* mission);
  static float GetDynamicDifficultyFudge();
  // After a won and a lost race; `fromOnline` for a stakes race, which also moves the win streak.
  static void BumpDynamicDifficulty(bool fromOnline);
  static void ResetDynamicDifficulty(bool fromOnline);
  // Seconds of the gameplay HUD's whip timer in the current region.
  static float GetWhipTimerPerRegion();

  // Prompts. The breeding prompt shows itself when it answers true.
  bool CheckToShowBreeding();
  void ShowBreedingPopup();
  void OnBreedingPopupClosed();
  // A queued rating prompt is taken without asking the player anything.
  void ShowRateUsPopup() {}
  static bool ShouldShowSystemRatingPopup() { return false; }
  void OnShowRateChooseToRate();
  void OnShowRateChooseToSendFeedback();

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void WaitForFirstMainMenu(std::string_view screenName);
  static void OpenDeveloperToolsIfAsked();
  void Show(std::string_view title, std::string_view body, std::string_view handler,
            bool allowClose = false);
};
