/*
 * Decides whether a chosen race may start, tells the player why not, and carries out the payment
 * and the change to the loading screen. Run applies the two developer switches, gets an outcome
 * from IsOpen and Evaluate and hands it to ShowRefusal, whose popup buttons call back into the
 * screen by handler name. On Launch the screen itself has to call PayAndLock and later
 * TransitionToGame, which releases the lock that the payment took. The object holds just its rules
 * and the screen; energy, regions, horses and upgrades are read from the global managers at each
 * call.
 */
#include "game/career/maps/RaceEntryChecks.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/PersistentData.h"
#include "game/economy/store/EnergyRefillPurchaseHelper.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "platform/Platform.h"

namespace {

using Outcome = RaceEntryChecks::Outcome;
using LifeStage = Horse::LifeStage;

constexpr std::string_view SimulateCategory = "simulate";
constexpr int SkippedRaceEnergy = 1;
// Each of these two numbers serves both as the major's idx and as the upgrade level it asks for,
// so changing one moves both.
constexpr int FirstGatedMajor = 4;
constexpr int LastGatedMajor = 5;

Wendrel::Logger logger("RaceEntryChecks");

RegionDataManager& Regions() { return *RegionDataManager::Instance; }

// A setting that was never stored reads as 0, which is off; so is any value other than 1.
bool IsSwitchOn(std::string_view setting) {
  return platform::Current().Settings().GetInt(setting, 0) == 1;
}

// Falls back to default-constructed variables while there is no WDRuntime, so callers need no null
// check of their own.
const WDRuntimeVars& Variables() {
  static const WDRuntimeVars defaults;
  return WDRuntime::Instance ? WDRuntime::Instance->Variables : defaults;
}

std::string_view StageName(const std::shared_ptr<Horse>& horse) {
  if (!horse) return "NONE";
  switch (horse->lifeStage()) {
    case LifeStage::UNBORN:
      return "UNBORN";
    case LifeStage::FOAL:
      return "FOAL";
    case LifeStage::ADULT:
      return "ADULT";
  }
  return "NONE";
}

// A missing horse is in no stage, which is why the checks below let a tier without a horse pass.
bool IsStage(const std::shared_ptr<Horse>& horse, LifeStage stage) {
  return horse && horse->lifeStage() == stage;
}

}  // namespace

RaceEntryChecks::Rules RaceEntryChecks::Rules::ScrollingMap() {
  return {.switchesSyncing = true,
          .checksPage = true,
          .checksUpgradeLevel = true,
          .purchaseLocation = "map-screen-scroll-script"};
}

RaceEntryChecks::Rules RaceEntryChecks::Rules::ClassicMap() {
  return {.switchesSyncing = false,
          .checksPage = true,
          .checksUpgradeLevel = false,
          .purchaseLocation = "map-screen-script"};
}

RaceEntryChecks::Rules RaceEntryChecks::Rules::RaceSeason() {
  return {.switchesSyncing = true,
          .checksPage = false,
          .checksUpgradeLevel = false,
          .purchaseLocation = "live-event-screen-script"};
}

RaceEntryChecks::RaceEntryChecks(Rules rules, Ref<Object> screen)
    : _rules(std::move(rules)), _screen(std::move(screen)) {}

// The checks

Outcome RaceEntryChecks::Evaluate(const Mission& mission) const {
  RegionDataManager& regions = Regions();
  // Energy equal to the cost is enough: 5 against a cost of 5 passes, 4 does not. This check comes
  // first, so a later refusal such as NotPrepared, whose popup offers to play anyway, is reached
  // only with the cost covered.
  if (UserDataManager::Instance->userData->energy() < mission.energycost) {
    return Outcome::NotEnoughEnergy;
  }
  if (_rules.checksPage) {
    // The championship is judged by the current region, while the page checks below go by the
    // viewed one; the two can differ while the player pages.
    if (mission.type == "championship" &&
        !regions.IsChampionshipUnlockedInRegion(regions.CUR_REGION)) {
      return Outcome::ChampionshipLocked;
    }
    // A locked page may still be raced once the tier before it is won: the next region opens
    // only after its defeated notice.
    const int viewed = regions.CUR_VIEWING_REGION;
    // Page 1 is open by the first test, which also keeps viewed - 1 from asking about a region 0.
    // Page 3 while still locked is open if region 2 is defeated.
    const bool isPageOpen =
        viewed < 2 || !regions.GetIsRegionLocked(viewed) || regions.IsRegionDefeated(viewed - 1);
    if (!isPageOpen) return Outcome::RegionLocked;
    const std::shared_ptr<Horse> tierHorse = UserHorseManager::GetHorseByTier(viewed);
    if (IsStage(tierHorse, LifeStage::FOAL)) return Outcome::TierHorseIsFoal;
    if (IsStage(tierHorse, LifeStage::UNBORN)) return Outcome::TierHorseIsUnborn;
  }
  // Also the way out when there is no active horse, since the ratings then count as too low. The
  // mission's lockedreqs picks between a hard refusal and advice.
  if (!HasRatingsGoodEnoughForMission(mission)) {
    return mission.lockedreqs ? Outcome::CantRace : Outcome::NotPrepared;
  }
  // Asked last, so a horse with too low ratings is told about those first.
  if (_rules.checksUpgradeLevel && IsMissionLockedDueToUpgradeLevel(mission)) {
    return Outcome::UpgradeLevelTooLow;
  }
  return Outcome::Launch;
}

Outcome RaceEntryChecks::Run(const std::shared_ptr<Mission>& mission,
                             const std::function<void()>& onSkipped) {
  if (!mission) {
    logger.Error("TryActiveMission() without an active mission");
    return Outcome::NoRace;
  }
  // Has to happen before Evaluate, which compares these attributes with the race's. The fifth one
  // is not copied and is still compared as it is.
  if (IsSwitchOn(SetHorseToMissionSetting)) {
    if (const std::shared_ptr<Horse> horse = UserHorseManager::GetActiveHorse()) {
      horse->SetAttr1(mission->req_attr1);
      horse->SetAttr2(mission->req_attr2);
      horse->SetAttr3(mission->req_attr3);
      horse->SetAttr4(mission->req_attr4);
    }
  }
  // None of the checks run on this path: the race counts as completed for a flat energy cost,
  // whatever its own energycost is.
  if (IsSwitchOn(SkipGameplaySetting)) {
    // Stopped before the energy and the mission's completion change the player's data.
    if (_rules.switchesSyncing) Stallory::Storage::PersistentData::DebugStopSyncing();
    ResourceManager::Instance->DeductEnergy(SkippedRaceEnergy, SimulateCategory,
                                            SkipGameplaySetting);
    UserDataManager::Instance->CompleteActiveMission();
    // The screen is rebuilt only after the mission is completed, so that it shows the state after
    // the race.
    if (onSkipped) onSkipped();
    HUDScript::UpdateBalances();
    return Outcome::Skipped;
  }
  // Reached by each entry that is not skipped, including one that is refused below, so a stop left
  // by an earlier skipped race does not last.
  if (_rules.switchesSyncing) Stallory::Storage::PersistentData::DebugResumeSyncing();

  // IsOpen goes before Evaluate, so an unopened race reports NotOpenYet even when the energy is
  // short as well.
  const Outcome outcome = IsOpen(*mission) ? Evaluate(*mission) : Outcome::NotOpenYet;
  ShowRefusal(outcome, *mission);
  return outcome;
}

// Buttons given _screen call the named handler on that object, so renaming a handler there means
// changing the string here. The switch names every outcome and has no default; a new one needs its
// own case.
void RaceEntryChecks::ShowRefusal(Outcome outcome, const Mission& mission) const {
  ScreenManager& screens = *ScreenManager::Instance;
  switch (outcome) {
    case Outcome::Launch:
    case Outcome::Skipped:
    case Outcome::NoRace:
      return;
    case Outcome::NotEnoughEnergy:
      screens.CreatePopup(iLoc::T("popupNotEnoughEnergyTitle"), iLoc::T("popupNotEnoughEnergyBody"),
                          true, PopupButton("RefillNow", _screen, "OnRefillEnergy"),
                          PopupButton("CANCEL"));
      return;
    case Outcome::NotOpenYet:
      screens.CreateMiniPopup(iLoc::T("stakesNotOpenYet"), BetterPopupButton(PopupButton("OKAY")));
      return;
    case Outcome::ChampionshipLocked:
      screens.CreateMiniPopup(
          iLoc::T("Unlock the Championship Series by winning the first 4 Major Races!"),
          BetterPopupButton(PopupButton("OKAY")));
      return;
    case Outcome::RegionLocked:
      screens.CreateMiniPopup(iLoc::T("popupRegionLocked"), BetterPopupButton(PopupButton("OKAY")));
      return;
    case Outcome::TierHorseIsFoal:
      PromptToShowTrainingForFoal();
      return;
    case Outcome::TierHorseIsUnborn:
      PromptToShowBreedingForUnbornFoal();
      return;
    case Outcome::CantRace:
      screens.CreatePopup(iLoc::T("popupCantRaceTitle"), iLoc::T("popupCantRaceBody"), true,
                          PopupButton("UPGRADE NOW", _screen, "OnUpgradeButtonClicked"),
                          PopupButton("CANCEL"));
      return;
    case Outcome::NotPrepared:
      screens.CreatePopup(iLoc::T("popupNotPreparedTitle"), iLoc::T("popupNotPreparedBody"), true,
                          PopupButton("PLAY ANYWAY", _screen, "DoActiveMission"),
                          PopupButton("UPGRADE", _screen, "OnUpgradeButtonClicked"));
      return;
    case Outcome::UpgradeLevelTooLow:
      // The level is the one that the check asked for, the race's own number: the current
      // region's next major may be another race, or none once all are won.
      screens.CreateFTUEPopup(
          LocalizationKey("popupCantRaceTitle"),
          iLoc::T("lblForcedUpgradePrompt", {"upgradelevel", std::to_string(mission.idx)}),
          PopupButton("UPGRADE NOW", _screen, "OnUpgradeButtonClicked"), true, false);
      return;
  }
}

// Payment and launch

void RaceEntryChecks::PayAndLock(const Mission& mission) {
  // Takes the energy without checking it again, so the caller must come here only after Evaluate
  // or the player's choice to play anyway. The balances are refreshed after the deduction to show
  // the new amount.
  ResourceManager::Instance->DeductEnergy(mission.energycost, ResourceManager::Category::RaceCost,
                                          mission.Identifier());
  HUDScript::UpdateBalances();
  // Keeps a second tap on Play from paying twice during the launch delay. The lock stays until
  // TransitionToGame.
  Utils::InputLock::Lock(/*isHidden=*/true);
  // Nor may the back key take the screen away before the race: the race's screens give it back.
  if (HUDScript::Instance) HUDScript::Instance->DisableBackButton();
}

void RaceEntryChecks::TransitionToGame() {
  if (HUDScript::Instance) HUDScript::Instance->HideHUD();
  // Set before the loading screen opens, as this names the scene that it is to load.
  Helpers::instance->SCENE_TO_LOAD = "Gameplay";
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_LOADING, "TWEEN_NONE",
                                               /*useDefaultTransitionOut=*/true, {},
                                               /*enableBackButton=*/true);
  // Forced, and with the time scale at 1, to end the lock taken by PayAndLock once the loading
  // screen has been opened.
  Utils::InputLock::Unlock(/*force=*/true, /*timeScale=*/1);
}

// What the race asks

bool RaceEntryChecks::IsOpen(const Mission& mission) {
  // Races of other types pass without a look at the screens; online stakes need their intro screen
  // to be registered.
  return mission.type != RaceType::RACE_ONLINESTAKES ||
         ScreenManager::HasScreen(Screens::SCREEN_ONLINERACEINTRO);
}

bool RaceEntryChecks::HasRatingsGoodEnoughForMission(const Mission& mission) {
  const std::shared_ptr<Horse> horse = UserHorseManager::GetActiveHorse();
  // Without an active horse nothing can be compared, and the answer is no.
  if (!horse) return false;
  const std::array<float, 5> required = {mission.req_attr1, mission.req_attr2, mission.req_attr3,
                                         mission.req_attr4, mission.req_attr5};
  const std::array<float, 5> has = {horse->attr1(), horse->attr2(), horse->attr3(), horse->attr4(),
                                    horse->attr5()};
  for (size_t i = 0; i < required.size(); ++i) {
    // Equal is good enough: a requirement of 40 passes with 40 and fails with 39. One attribute
    // that falls short fails the race.
    if (required[i] > has[i]) return false;
  }
  return true;
}

bool RaceEntryChecks::IsMissionLockedDueToUpgradeLevel(const Mission& mission) {
  // Without an upgrade manager the levels can't be known, and the race is left unlocked.
  if (mission.type != "major" || !UpgradeManager::Instance) return false;
  const WDRuntimeVars& variables = Variables();
  // Each switch governs its own major. With only the level five switch on, major 4 passes at any
  // level, while major 5 is locked until the upgrades reach level 5.
  if (variables.forceLevelFourUpgradesForMajors && mission.idx == FirstGatedMajor) {
    return !UpgradeManager::Instance->AreUpgradesAtTierAtLeastThisLevel(FirstGatedMajor);
  }
  if (variables.forceLevelFiveUpgradesForMajors && mission.idx == LastGatedMajor) {
    return !UpgradeManager::Instance->AreUpgradesAtTierAtLeastThisLevel(LastGatedMajor);
  }
  return false;
}

// The tier's horse

bool RaceEntryChecks::PromptForTierHorse(int tier) const {
  const std::shared_ptr<Horse> horse = UserHorseManager::GetHorseByTier(tier);
  // The same stages that Evaluate refuses, but for a tier given by the caller and with the popup
  // opened here.
  if (IsStage(horse, LifeStage::FOAL)) {
    PromptToShowTrainingForFoal();
    return true;
  }
  if (IsStage(horse, LifeStage::UNBORN)) {
    PromptToShowBreedingForUnbornFoal();
    return true;
  }
  return false;
}

void RaceEntryChecks::PromptToShowBreedingForUnbornFoal() const {
  ScreenManager::Instance->CreateFTUEPopup(
      LocalizationKey("lblBreeding"), LocalizationKey("lblBreedingPromptForUnbornFoal"),
      PopupButton("OKAY", _screen, "OnBreedPreviousTierClicked"), true, false);
}

void RaceEntryChecks::PromptToShowTrainingForFoal() const {
  ScreenManager::Instance->CreateFTUEPopup(
      LocalizationKey("TRAINING"), LocalizationKey("lblTrainingPromptForFoal"),
      PopupButton("OKAY", _screen, "OnTrainingNeededClicked"), true, false);
}

// The popups' buttons

void RaceEntryChecks::OnRefillEnergy(const std::function<void()>& onDone) const {
  // The same callback is handed over twice, so the screen gets one reaction for a purchase and for
  // a failure.
  EnergyRefillPurchaseHelper(_rules.purchaseLocation, onDone, onDone).PurchaseEnergyRefill();
}

void RaceEntryChecks::OnBreedPreviousTierClicked() {
  RegionDataManager& regions = Regions();
  const int tier = regions.CUR_VIEWING_REGION;
  // Tier 1 has none before it, so the clamp yields 1 and both lookups use the same tier. An unborn
  // horse there can't also be an adult, and the call ends in the logged error.
  const int previous = std::clamp(tier - 1, 1, RegionDataManager::MAX_REGIONS);
  const std::shared_ptr<Horse> horse = UserHorseManager::GetHorseByTier(tier);
  const std::shared_ptr<Horse> previousHorse = UserHorseManager::GetHorseByTier(previous);
  if (IsStage(horse, LifeStage::ADULT)) {
    ScreenManager::Instance->ShowHorseBreedingScreen(false);
  } else if (IsStage(horse, LifeStage::UNBORN) && IsStage(previousHorse, LifeStage::ADULT)) {
    // With tier 3 viewed, its horse unborn and tier 2's horse adult, region 2 becomes current.
    // This is done before the breeding screen opens, so that the screen starts from the grown
    // horse's tier.
    regions.ChangeCurRegion(previous);
    ScreenManager::Instance->ShowHorseBreedingScreen(false);
  } else {
    logger.Error(fmt::format(
        "OnBreedPreviousTierClicked() error. Cur horse (tier {}) is {}, prev horse (tier {}) is {}",
        tier, StageName(horse), previous, StageName(previousHorse)));
  }
}

void RaceEntryChecks::OnTrainingNeededClicked() {
  // The barn's camera is switched on and the normal background hidden before the foal's screen
  // comes in.
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableMainCamera();
  ScreenManager& screens = *ScreenManager::Instance;
  screens.SetBackgroundVisibility(false, BackgroundManager::Backgrounds::NORMAL);
  screens.InitializeNewScreen(Screens::SCREEN_FOALTRAINING, ScreenTweens::TWEEN_LEFT,
                              /*useDefaultTransitionOut=*/true, {}, /*enableBackButton=*/true);
}

void RaceEntryChecks::GoToUpgradeScreen() {
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_UPGRADES, ScreenTweens::TWEEN_UP,
                                               /*useDefaultTransitionOut=*/true, {},
                                               /*enableBackButton=*/true);
}
