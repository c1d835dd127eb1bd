/*
 * Runs the tutorial as a chain driven by one saved number, the profile's phase index, and keeps
 * the difficulty in the same profile. ProcessFTUEPhase looks up the phase and shows a popup; the
 * popup's button calls a handler, which subscribes to screen arrivals; the awaited arrival calls
 * ProcessFTUEPhase again. The phase must move one step between two such calls, or a popup would
 * repeat or be skipped. The static questions and the difficulty methods stand outside the chain
 * and read the profile anew at each call.
 */
#include "game/race/tutorial/FTUEManager.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/AWSManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/debug/DeveloperMenu.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/debug/DebugRaceScreenScript.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "platform/Platform.h"

namespace {

Wendrel::Logger logger("FTUEManager");

constexpr int BarnOpeningMissions = 2;
constexpr std::string_view FeedbackSubject = "Stallory Feedback";
constexpr std::string_view StorePageKey = "storePageUrl";

// Null before the player's data is there, or without it (a race scene on its own): then the
// tutorial counts as not begun and nothing is stored.
User* ProfileOrNull() {
  return UserDataManager::Instance && UserDataManager::Instance->userData
             ? UserDataManager::Instance->userData.get()
             : nullptr;
}
int Phase() {
  const User* user = ProfileOrNull();
  return user ? user->ftuePhaseIndex() : FTUEManager::PhaseNewPlayer;
}
int TotalMissions() {
  const User* user = ProfileOrNull();
  return user ? user->totalMissions() : 0;
}
// Without the runtime object the step comes from the defaults of a fresh WDRuntimeVars.
float Bump() {
  return WDRuntime::Instance ? WDRuntime::Instance->Variables.dynamicDifficultyBump
                             : WDRuntimeVars{}.dynamicDifficultyBump;
}
// Region 1 stands in when there is no region manager, so an offline win then earns the halved
// bump.
int CurrentRegion() {
  return RegionDataManager::Instance ? RegionDataManager::Instance->CUR_REGION : 1;
}

}  // namespace

// Show takes a popup's handler as a string, so renaming a handler means changing it here and in
// the Show call as well as in the class.
COMPONENT(FTUEManager) {
  HANDLERS(ProcessFTUEPhase, ShowInitialPopup, ShowFirstRaceCompletePopup,
           ShowSecondRaceCompletePopup, OnFtuePhaseComplete, OnInitialPopupClosed,
           OnFirstRaceCompletePopupClosed, OnSecondRaceCompletePopupClosed, OnGoodLuckPopupClosed,
           ShowBreedingPopup, OnBreedingPopupClosed, ShowRateUsPopup, OnShowRateChooseToRate,
           OnShowRateChooseToSendFeedback);
}

void FTUEManager::Awake() { Instance = this; }

void FTUEManager::Start() {
  ScreenManager::OnScreenTransitionIn.Subscribe(this, &FTUEManager::WaitForFirstMainMenu);
}

// The event is static and outlives this component, so the subscription has to be taken off before
// the object goes.
void FTUEManager::OnDestroy() { ScreenManager::OnScreenTransitionIn.Unsubscribe(this); }

// The chain is picked up once a run, at its first main menu, from the saved phase.
void FTUEManager::WaitForFirstMainMenu(std::string_view screenName) {
  if (screenName != Screens::SCREEN_MAINMENU) return;
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
  ProcessFTUEPhase();
  OpenDeveloperToolsIfAsked();
}

void FTUEManager::OpenDeveloperToolsIfAsked() {
  DebugRaceScreenScript::OpenIfAsked();
  Wendrel::Debug::Hud::DeveloperMenu::OpenIfAsked();
}

// Each waiting step subscribes alone, so a step takes every subscription of the manager off with
// it.
void FTUEManager::ProcessFTUEPhase() {
  const int phase = Phase();
  switch (phase) {
    case PhaseNewPlayer:
      ShowInitialPopup();
      break;
    case PhaseFirstRace:
      ShowFirstRaceCompletePopup();
      break;
    case PhaseFirstRaceDone:
      ShowSecondRaceCompletePopup();
      break;
    case PhaseSecondRaceDone:
      // The triple-crown intro has been seen, in this run or an earlier one: the career is open.
      OnFtuePhaseComplete();
      break;
    default:
      break;
  }
  // Logs the phase as it was on entry; the step above may already have moved the saved one on.
  logger.Debug(fmt::format("race complete {}", phase));
}

// The title and body are localisation keys. Tutorial popups leave allowClose false, because the
// chain goes on only from the button's handler.
void FTUEManager::Show(std::string_view title, std::string_view body, std::string_view handler,
                       bool allowClose) {
  if (!ScreenManager::Instance) return logger.Warning("No screens to show the tutorial on");
  ScreenManager::Instance->CreateFTUEPopup(iLoc::T(title), iLoc::T(body),
                                           PopupButton("OKAY", GetObject(), std::string(handler)),
                                           allowClose);
}

void FTUEManager::ShowInitialPopup() {
  Show("tutPhaseOneTitle", "tutPhaseOneBody", "OnInitialPopupClosed");
}

// The phase goes from 1 to 2 when the popup is asked for, not when it is closed. The whip and the
// barn are open from then on, and the next ProcessFTUEPhase takes the second-race step.
void FTUEManager::ShowFirstRaceCompletePopup() {
  Show("tutPhaseTwoTitle", "tutPhaseTwoBody", "OnFirstRaceCompletePopupClosed");
  OnFtuePhaseComplete();
}

// Moves the phase from 2 to 3, which still counts as tutorial: the region selector stays shut and
// the computer horses keep their cap of -8 until the step after the intro makes it 4.
void FTUEManager::ShowSecondRaceCompletePopup() {
  Show("tutPhaseThreeTitle", "tutPhaseThreeBody", "OnSecondRaceCompletePopupClosed");
  OnFtuePhaseComplete();
}

// Adds one with no upper limit, so it must run once for each finished step. Without a profile it
// does nothing.
void FTUEManager::OnFtuePhaseComplete() {
  if (User* user = ProfileOrNull()) user->SetFtuePhaseIndex(user->ftuePhaseIndex() + 1);
}

// Phase 0 becomes 1 before the race is loaded, so that the arrival on the map afterwards leads to
// the first-race popup and not to the opening one again.
void FTUEManager::OnInitialPopupClosed() {
  OnFtuePhaseComplete();
  if (RegionDataManager::Instance) {
    UserDataManager::Instance->activeMission = RegionDataManager::Instance->GetCurFTUEMission();
  }
  if (HUDScript::Instance) HUDScript::Instance->HideHUD();
  // The mission and the scene name are stored before the loading screen is opened, so that both
  // are in place when it starts.
  if (Helpers::instance) Helpers::instance->SCENE_TO_LOAD = "Gameplay";
  if (ScreenManager::Instance) {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_LOADING, "TWEEN_NONE", true, {},
                                                 true);
  }
  ScreenManager::OnScreenTransitionIn.Subscribe(this, &FTUEManager::WaitForRaceComplete);
}

// A race ends on the map.
void FTUEManager::WaitForRaceComplete(std::string_view screenName) {
  if (screenName != Screens::SCREEN_MAP()) return;
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
  ProcessFTUEPhase();
}

// No race is started here: the chain only waits for the next arrival on the map.
void FTUEManager::OnFirstRaceCompletePopupClosed() {
  ScreenManager::OnScreenTransitionIn.Subscribe(this, &FTUEManager::WaitForSecondRaceComplete);
}

void FTUEManager::WaitForSecondRaceComplete(std::string_view screenName) {
  if (screenName != Screens::SCREEN_MAP()) return;
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
  ProcessFTUEPhase();
}

void FTUEManager::OnSecondRaceCompletePopupClosed() {
  if (ScreenManager::Instance) {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_TRIPLECROWNINTRO,
                                                 ScreenTweens::NONE, false, {}, true);
  }
  ScreenManager::OnScreenTransitionIn.Subscribe(this, &FTUEManager::WaitForMapReturn);
}

// The intro's own arrival comes first; whatever comes after it has left it.
void FTUEManager::WaitForMapReturn(std::string_view screenName) {
  if (screenName == Screens::SCREEN_TRIPLECROWNINTRO) return;
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
  ProcessFTUEPhase();
}

void FTUEManager::OnGoodLuckPopupClosed() { ProcessFTUEPhase(); }

bool FTUEManager::IsFtueDone() { return Phase() > PhaseSecondRaceDone; }

// Open from phase 2, or from the third mission whatever the phase: with phase 1, a total of 2
// missions is not enough and 3 is.
bool FTUEManager::IsBarnButtonActive() {
  return Phase() > PhaseFirstRace || TotalMissions() > BarnOpeningMissions;
}

bool FTUEManager::IsRegionSelectorActive() { return Phase() > PhaseSecondRaceDone; }

bool FTUEManager::IsWhipButtonActive() { return Phase() > PhaseFirstRace; }

// Without a profile the answer stays false, since the setter below then has nowhere to store it.
bool FTUEManager::HasLearnedStartMechanic() {
  const User* user = ProfileOrNull();
  return user && user->learnedStartMechanic();
}

void FTUEManager::SetHasLearnedStartMechanic() {
  if (User* user = ProfileOrNull()) user->SetLearnedStartMechanic(true);
}

bool FTUEManager::HasLearnedWhipMechanic() {
  const User* user = ProfileOrNull();
  return user && user->learnedWhipMechanic();
}

void FTUEManager::SetHasLearnedWhipMechanic() {
  if (User* user = ProfileOrNull()) user->SetLearnedWhipMechanic(true);
}

// Phases 0 to 3 give the fixed -8. A missing profile counts as phase 0 and gives the same.
float FTUEManager::CpuHorseMaxAttrib(const Mission* /*mission*/) {
  return Phase() < PhaseDone ? TutorialCpuMaxAttrib : GetDynamicDifficultyFudge();
}

float FTUEManager::GetDynamicDifficultyFudge() {
  const User* user = ProfileOrNull();
  return user ? user->dynamicDifficultyFudge() : User().dynamicDifficultyFudge();
}

// Raises the cap by one bump after a win. The halving for region 1 applies to offline races only;
// a stakes win there adds the full bump.
void FTUEManager::BumpDynamicDifficulty(bool fromOnline) {
  User* profile = ProfileOrNull();
  if (!profile) return;
  User& user = *profile;
  float bump = Bump();
  if (fromOnline) {
    // A win ends a losing run at once: a streak of -3 becomes 1, while 2 becomes 3.
    user.SetWinStreak(user.winStreak() > 0 ? user.winStreak() + 1 : 1);
  } else if (CurrentRegion() == 1) {
    bump /= 2;
  }
  user.SetDynamicDifficultyFudge(user.dynamicDifficultyFudge() + bump);
}

// Lowers the cap after a loss, the mirror of BumpDynamicDifficulty, but with the full bump in
// every region.
void FTUEManager::ResetDynamicDifficulty(bool fromOnline) {
  User* profile = ProfileOrNull();
  if (!profile) return;
  User& user = *profile;
  if (fromOnline) user.SetWinStreak(user.winStreak() < 0 ? user.winStreak() - 1 : -1);
  const float fudge = user.dynamicDifficultyFudge();
  // The first loss takes a positive cap straight back to 0, and further losses go below it. With a
  // bump of 2, a cap of 5 would go to 0, then -2, then -4.
  user.SetDynamicDifficultyFudge(fudge > 0 ? 0 : fudge - Bump());
}

// Special regions are picked out first, so their numbers never reach the scale, which runs from 2
// seconds in region 1 down to half a second in the last.
float FTUEManager::GetWhipTimerPerRegion() {
  const int region = CurrentRegion();
  if (WDUtils::Contains(RegionDataManager::SPECIAL_REGIONS, region)) return WhipTimerSpecialRegion;
  return WDUtils::MapRange(static_cast<float>(region), 1, RegionDataManager::MAX_REGIONS,
                           WhipTimerFirstRegion, WhipTimerLastRegion, true);
}

// Shows the prompt only when every condition holds. With 8 missions run and a circuit index of 2
// it appears; with 9 missions, or an index of 1, it does not.
bool FTUEManager::CheckToShowBreeding() {
  if (!RegionDataManager::Instance) return false;
  const auto circuit = RegionDataManager::Instance->GetCurAmateurMission(-1);
  if (!circuit) return false;
  const int missions = TotalMissions();
  Helpers* helpers = Helpers::instance ? &*Helpers::instance : nullptr;
  // Zero missions needs its own test, because 0 divides by 4 without remainder and would pass as a
  // fourth race.
  if (!UserHorseManager::IsBreedingAvailable() || missions <= 0 ||
      missions % BreedingPromptEvery != 0 || !helpers || !helpers->ALLOW_BREEDING_PROMPTS ||
      circuit->idx < BreedingPromptFromRace) {
    return false;
  }
  // Cleared before the popup, so that asking again at the same mission count answers false unless
  // the flag has been set again.
  helpers->ALLOW_BREEDING_PROMPTS = false;
  ShowBreedingPopup();
  return true;
}

void FTUEManager::ShowBreedingPopup() {
  Show("lblBreeding", "lblBreedingInfo", "OnBreedingPopupClosed", /*allowClose=*/true);
}

void FTUEManager::OnBreedingPopupClosed() {
  if (ScreenManager::Instance) ScreenManager::Instance->ShowHorseBreedingScreen(false);
}

// The version is recorded even when no store page is configured and nothing opens.
void FTUEManager::OnShowRateChooseToRate() {
  platform::Platform& device = platform::Current();
  const std::string page = device.Deployment().Text(StorePageKey);
  if (!page.empty()) device.Device().OpenUrl(page);
  if (User* user = ProfileOrNull()) user->SetRateVersion(device.Device().AppVersion());
}

// The body is built from whatever is there: no active horse gives tier 0, and no AWSManager leaves
// the player line empty.
void FTUEManager::OnShowRateChooseToSendFeedback() {
  const platform::Device& device = platform::Current().Device();
  const auto horse = UserHorseManager::GetActiveHorse();
  const std::string body = fmt::format(
      "{}\n\nDevice: {}\nOS: {}\nPlayer: {}\nVersion: {}\nTier: {}\nLanguage: {}\n",
      iLoc::T("emailFiveStarFeedbackHeader").ToString(), device.Model(), device.OperatingSystem(),
      AWSManager::Instance ? AWSManager::Instance->GetCognitoId() : "", device.AppVersion(),
      horse ? horse->tier() : 0, device.Locale().language);
  if (WDNativeUtils::Instance) WDNativeUtils::Instance->Email(FeedbackSubject, body);
}
