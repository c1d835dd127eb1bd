/*
 * Drives a race through its states and handles pausing and leaving. SetState is the one way from
 * state to state: it stores the new one, ends the state before it, starts its own and then tells
 * the listeners. Pause stops the horses and opens a popup, whose action OnPause changes the time
 * scale and mutes the sound; Resume undoes both, while QuitRace goes on to Finish. Finish puts
 * time, view and HUD back and loads the main scene with the screen to show there.
 */
#include "game/race/flow/InGameFlowManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/save/PersistentData.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/cameras/GameplayCameraManager.h"
#include "game/race/flow/CountdownState.h"
#include "game/race/flow/IntroState.h"
#include "game/race/flow/PostRaceState.h"
#include "game/race/flow/RaceEndState.h"
#include "game/race/flow/RaceState.h"
#include "game/race/flow/StalloryState.h"
#include "game/race/horses/HorseController.h"
#include "game/race/horses/HorseManager.h"
#include "game/stable/cutscenes/WinnersCircleHelper.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "platform/Platform.h"

COMPONENT(InGameFlowManager) {
  HANDLERS(Initialize, TogglePause, Pause, Resume, QuitRace, OnPause, LoadWinnersCircle);
}

namespace {

const Mission* ActiveMission() {
  return UserDataManager::Instance ? UserDataManager::Instance->activeMission.get() : nullptr;
}

AudioManager* Audio() { return AudioManager::instance ? &*AudioManager::instance : nullptr; }

}  // namespace

void InGameFlowManager::Awake() {
  Instance = this;
  // No save is written while the race runs; the full results let it go again.
  using Stallory::Storage::PersistentData;
  if (PersistentData::Instance) PersistentData::SetIsGameplayActive(true);
}

void InGameFlowManager::OnDestroy() {
  // Clears the pointer only if it is still this object, so a manager that has already taken over
  // stays registered.
  if (Instance.Get() == this) Instance = nullptr;
}

void InGameFlowManager::Initialize() {
  _isInitialized = true;
  SetState(FlowState::Intro);
  if (Helpers::instance) {
    Helpers::instance->ALLOW_UPGRADE_PROMPTS = true;
    Helpers::instance->ALLOW_BREEDING_PROMPTS = true;
  }
}

void InGameFlowManager::SetState(FlowState state) {
  _curState = state;
  // Runs before the event is raised, so listeners find the old state ended and the new one
  // started.
  HandleStateChange();
  OnStateChanged.Raise(state);
}

void InGameFlowManager::HandleStateChange() {
  switch (_curState) {
    case FlowState::Intro:
      BeginIntroState();
      break;
    case FlowState::Countdown:
      BeginCountdownState();
      break;
    case FlowState::Race:
      BeginRaceState();
      break;
    case FlowState::Stallory:
      BeginStalloryState();
      break;
    case FlowState::RaceEnd:
      BeginRaceEndState();
      break;
    case FlowState::PostRace:
      BeginPostRaceState();
      break;
  }
}

// Each Begin method ends a fixed predecessor, not whichever state was really active, so the states
// must be set in their order. Going straight from Race to RaceEnd, for instance, would end
// StalloryState and leave RaceState active.
void InGameFlowManager::BeginIntroState() {
  _log.Info("BeginIntroState()");
  if (RaceEndState::Instance) RaceEndState::Instance->StateEnd();
  if (IntroState::Instance) IntroState::Instance->StateStart();
}

void InGameFlowManager::BeginCountdownState() {
  _log.Info("BeginCountdownState()");
  if (IntroState::Instance) IntroState::Instance->StateEnd();
  if (CountdownState::Instance) CountdownState::Instance->StateStart();
  // Paid on each entry into Countdown, so that state must be set once a race.
  DeductWager();
}

void InGameFlowManager::BeginRaceState() {
  _log.Info("BeginRaceState()");
  if (CountdownState::Instance) CountdownState::Instance->StateEnd();
  if (RaceState::Instance) RaceState::Instance->StateStart();
}

void InGameFlowManager::BeginStalloryState() {
  _log.Info("BeginStalloryState()");
  if (RaceState::Instance) RaceState::Instance->StateEnd();
  if (StalloryState::Instance) StalloryState::Instance->StateStart();
}

void InGameFlowManager::BeginRaceEndState() {
  _log.Info("BeginRaceEndState()");
  if (StalloryState::Instance) StalloryState::Instance->StateEnd();
  if (RaceEndState::Instance) RaceEndState::Instance->StateStart();
}

void InGameFlowManager::BeginPostRaceState() {
  _log.Info("BeginPostRaceState()");
  if (RaceEndState::Instance) RaceEndState::Instance->StateEnd();
  if (PostRaceState::Instance) PostRaceState::Instance->StateStart();
  if (auto* audio = Audio()) audio->PlayBackgroundMusic();
}

// Paid before the run, so a race left through the pause popup stays paid.
void InGameFlowManager::DeductWager() {
  const Mission* mission = ActiveMission();
  if (!mission || !mission->wager) return;
  const Wager& wager = *mission->wager;
  if (ResourceManager::Instance) {
    ResourceManager::Instance->DeductCash(wager.BetAmount, ResourceManager::Category::OnlineStakes,
                                          "Wager");
  }
  // The cash bet is taken for every wager; the premium cost, the cooldown and its stored time
  // belong only to a wager that has such a cost.
  if (wager.PremiumCost > 0) {
    if (ResourceManager::Instance) {
      ResourceManager::Instance->DeductPremium(wager.PremiumCost,
                                               ResourceManager::Category::OnlineStakes, "AllIn");
    }
    // Without a WDRuntime the cooldown comes from a default-constructed set of variables.
    const int cooldown = WDRuntime::Instance
                             ? WDRuntime::Instance->Variables.allInBetCooldownInMinutes
                             : WDRuntimeVars().allInBetCooldownInMinutes;
    // What is stored is the moment the cooldown ends, not when it began: 30 minutes from 12:00 is
    // kept as 12:30.
    platform::Current().Settings().SetString(
        PlayerPrefKeys::AllInCooldownTime,
        Wendrel::Utils::DateTime::Now().AddMinutes(cooldown).ToString());
  }
  // UserDataManager::Instance needs no check here, since ActiveMission found a mission through it.
  if (const auto& user = UserDataManager::Instance->userData) {
    user->SetWagerAttempts(user->wagerAttempts() + 1);
  }
}

void InGameFlowManager::Update() {
  // Acts when the key is released, so holding it down doesn't flip the pause again and again.
  if (Input::KeyWentUp(Key::Back)) TogglePause();
}

void InGameFlowManager::TogglePause() {
  if (_isPaused) {
    Resume();
  } else {
    Pause();
  }
}

void InGameFlowManager::Pause() {
  // A second Pause has to be turned away: it would store the paused time scale in _origTimeScale,
  // and Resume could no longer bring back the real one.
  if (_curState == FlowState::RaceEnd || _curState == FlowState::PostRace || _isPaused) return;
  // A race scene on its own has no popup to resume from, so it does not stop.
  if (!ScreenManager::Instance) return;
  // Must be set before the popup is made, since OnPause does nothing while it is false.
  _isPaused = true;
  if (HorseManager::Instance) HorseManager::Instance->PauseAllHorsePhysics();
  // Read before OnPause changes the scale, so that Resume can return to it.
  _origTimeScale = Time::Scale();
  SetShakeIntensity(0);
  // The buttons reach Resume and QuitRace by name, so the names must match those listed under
  // HANDLERS. The popup can't be closed otherwise, which would leave the race paused.
  ScreenManager::Instance->CreatePopup(
      iLoc::T("PAUSED"), iLoc::T("What would you like to do?"), /*allowClose=*/false,
      PopupButton(LocalizationKey("RESUME"), GetObject(), "Resume"),
      PopupButton(LocalizationKey("EXIT RACE"), GetObject(), "QuitRace"),
      OwnedAction{this, [this] { OnPause(); }});
}

void InGameFlowManager::OnPause() {
  // The popup may open after the player has already let go of the race.
  if (!_isPaused) return;
  WDUtils::SetTimeScale(PAUSED_TIME_SCALE);
  if (auto* audio = Audio()) audio->MuteAll();
}

void InGameFlowManager::Resume() {
  // Without this check a stray call would set the time scale to whatever an earlier pause had
  // stored.
  if (!_isPaused) return;
  _isPaused = false;
  if (HorseManager::Instance) HorseManager::Instance->ResumeAllHorsePhysics();
  if (auto* audio = Audio()) audio->UnmuteAll();
  SetShakeIntensity(0);
  WDUtils::SetTimeScale(_origTimeScale);
}

void InGameFlowManager::QuitRace() {
  if (auto* audio = Audio()) {
    audio->StopAllSoundEffects();
    audio->UnmuteAll();
  }
  // Cleared so that an OnPause arriving late finds no pause and can't slow time or mute the sound
  // again after Finish.
  _isPaused = false;
  Finish("");
}

void InGameFlowManager::Finish(std::string ScreenToLoad) {
  const Mission* mission = ActiveMission();
  // An empty name means the usual way out: seasonal and training races go back to the live event
  // screen, all others and a race without a mission to the map.
  if (ScreenToLoad.empty()) {
    const bool isLiveEvent = mission && (mission->type == RaceType::RACE_SEASONAL ||
                                         mission->type == RaceType::RACE_TRAINING);
    ScreenToLoad = isLiveEvent ? std::string(Screens::SCREEN_LIVE_EVENT) : Screens::SCREEN_MAP();
  }
  // Time goes back to 1 and not to _origTimeScale, as Finish can also be reached without a pause.
  WDUtils::SetTimeScale(1);
  if (PostRaceState::Instance) PostRaceState::Instance->StateEnd();
  RestoreView();
  if (HUDScript::Instance) {
    HUDScript::Instance->DoHUDUpdate();
    HUDScript::Instance->ShowHUD();
  }
  if (Helpers::instance) {
    Helpers::instance->SCENE_TO_LOAD = "Main";
    if (!Helpers::instance->IS_DEBUG_RACE) Helpers::CheckForRegionUnlock();
    // Kept in Helpers because the main scene is loaded first and this screen is meant to follow
    // it.
    Helpers::instance->FORCE_SCREEN_LOAD = ScreenToLoad;
  }
  // Without a ScreenManager the time scale, HUD and Helpers are already set, but no loading screen
  // is opened here.
  if (!ScreenManager::Instance) return;
  auto& screens = *ScreenManager::Instance;
  screens.SetBackgroundVisibility(true, ScreenToLoad == Screens::SCREEN_LIVE_EVENT
                                            ? BackgroundManager::Backgrounds::WINNERS_CIRCLE
                                            : BackgroundManager::Backgrounds::NORMAL);
  screens.InitializeNewScreen(Screens::SCREEN_LOADING_NOIMAGE, "TWEEN_NONE", true, {}, true);
  screens.ShowEngineTexture();
}

void InGameFlowManager::LoadWinnersCircle() { StartRoutine(DoWinnersCircleStagedLoad()); }

// A reversed race leaves the view mirrored unless it is put right on every way out.
void InGameFlowManager::RestoreView() {
  if (ScreenManager::Instance) ScreenManager::Instance->SetEngineXScale(1);
}

void InGameFlowManager::SetShakeIntensity(float intensity) {
  if (GameplayCameraManager::Instance) GameplayCameraManager::Instance->SHAKE_INTENSITY = intensity;
}

Routine InGameFlowManager::DoWinnersCircleStagedLoad() {
  // The winners circle comes only with the races that end there.
  if (!WinnersCircleHelper::Instance) co_return;
  // Fetched before the wait; if there is no manager or controller, a null horse is handed on
  // below.
  const Ref<HorseController> controller =
      HorseManager::Instance ? HorseManager::Instance->GetUserHorseController() : nullptr;
  co_await EndOfFrame();
  // Checked again because the helper may have been destroyed while the routine waited for the end
  // of the frame.
  if (!WinnersCircleHelper::Instance) co_return;
  WinnersCircleHelper::Instance->PutUserHorseInWinnersCircle(controller ? controller->GetHorse()
                                                                        : nullptr);
  // The track and the race picture go only after the horse has been placed. Finish shows the
  // picture again on the way out.
  if (const Ref<Object> track = FindObject(TRACK_OBJECT_NAME)) track->SetActive(false);
  if (ScreenManager::Instance) ScreenManager::Instance->HideEngineTexture();
}
