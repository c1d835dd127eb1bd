/*
 * Opens the race: it fades the view in, picks the intro screen and its sound from the active
 * mission's type, readies the finish line for the race's length and mirrors a reversed race.
 * StateStart does all of this in one pass, while StateEnd ends the intro cameras and clears the
 * active flag. Managers are checked before use, so the state still starts when one is absent.
 */
#include "game/race/flow/IntroState.h"

#include "engine/scene/Schema.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/race/cameras/IntroCameraManager.h"
#include "game/race/horses/HorseManager.h"
#include "game/race/track/EnvironmentEffectsManager.h"
#include "game/race/track/FinishLine.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/WDCameraFade.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(IntroState) { HANDLERS(StateStart, StateEnd); }

namespace {

constexpr float FADE_IN_TIME = 1;
// The season's finales get the major race's intro.
constexpr int SEASON_FINALE_EVERY = 25;

}  // namespace

void IntroState::StateStart() {
  WDCameraFade::DoFadeIn(FADE_IN_TIME);
  const Mission* mission =
      UserDataManager::Instance ? UserDataManager::Instance->activeMission.get() : nullptr;
  // The view points into the mission's own string, so it is good only while the mission lives;
  // without a mission it is empty.
  const std::string_view type = mission ? std::string_view(mission->type) : std::string_view();
  if (ScreenManager::Instance) {
    if (HUDScript::Instance) HUDScript::Instance->HideHUD();
    bool playBugle = true;
    std::string_view screen = Screens::SCREEN_RACEINTRO;
    if (type == RaceType::RACE_ONLINESTAKES) {
      // The stakes intro walks each horse in as it joins.
      screen = Screens::SCREEN_ONLINERACEINTRO;
    } else {
      if (HorseManager::Instance) HorseManager::Instance->StartHorsesWalkingToGate();
      // Seasonal races 25, 50 and 75 are finales, and an index of 0 would be one too, as its
      // remainder is also 0.
      const bool isFinale =
          type == RaceType::RACE_SEASONAL && mission && mission->idx % SEASON_FINALE_EVERY == 0;
      if (type == RaceType::RACE_MAJOR || isFinale) {
        screen = Screens::SCREEN_MAJORRACEINTRO;
        playBugle = false;
      }
    }
    ScreenManager::Instance->InitializeNewScreen(screen, "TWEEN_NONE", true, {}, true);
    if (AudioManager::instance) {
      if (playBugle) {
        AudioManager::instance->PlayBugleSound();
        AudioManager::instance->StopBackgroundMusic();
      } else {
        AudioManager::instance->PlayWinStinger();
      }
    }
  }
  // Kept outside the screen check, so the finish line is set up even without a ScreenManager.
  SetupRaceLength();
  _isActive = true;
  if (mission && mission->IsReverse()) {
    if (ScreenManager::Instance) ScreenManager::Instance->SetEngineXScale(-1);
    if (EnvironmentEffectsManager::Instance)
      EnvironmentEffectsManager::Instance->ReverseGateFrame();
  }
}

void IntroState::SetupRaceLength() {
  if (!UserDataManager::Instance || !FinishLine::Instance) return;
  const auto& mission = UserDataManager::Instance->activeMission;
  // A full race passes the line once before it counts; the player's horse arms it again.
  if (mission && mission->length == RaceType::RaceLength::FULL) {
    FinishLine::Instance->Deactivate();
  } else {
    // With no mission the line is armed at once, as for a sprint.
    FinishLine::Instance->Activate();
  }
}

void IntroState::StateEnd() {
  if (IntroCameraManager::Instance) IntroCameraManager::Instance->Finish();
  _isActive = false;
}
