/*
 * Starts the run in two strands. StateStart sets the camera, the award items' use counts, the time
 * scale and the gate's timer at once, while the OffsetStart routine spreads the HUD, the horses,
 * the sounds and the gates over the following frames. The two share no state, and the gate
 * container is moved away by a delayed call.
 */
#include "game/race/flow/RaceState.h"

#include "engine/scene/Schema.h"
#include "game/data/career/Mission.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/DeviceSettings.h"
#include "game/foundation/core/WDUtils.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/race/cameras/InGameCameraManager.h"
#include "game/race/horses/HorseManager.h"
#include "game/race/track/GateManager.h"
#include "game/ui/ScreenManager.h"

// HideGateContainer is listed because CallLater asks for it by name.
COMPONENT(RaceState) { HANDLERS(StateStart, StateEnd, HideGateContainer); }

namespace {

constexpr std::string_view FORCE_BROADCAST_SETTING = "setting.forcebroadcast";

}  // namespace

void RaceState::StateStart() {
  StartRoutine(OffsetStart());
  const Mission* mission =
      UserDataManager::Instance ? UserDataManager::Instance->activeMission.get() : nullptr;
  // A full race gets the broadcast camera; the device setting, off by default, forces it for
  // sprints as well.
  const bool broadcast = (mission && mission->length == RaceType::RaceLength::FULL) ||
                         Wendrel::Utils::DeviceSettings::IsEnabled(FORCE_BROADCAST_SETTING, false);
  if (InGameCameraManager::Instance) {
    if (broadcast) {
      InGameCameraManager::Instance->SwitchToBroadcastCamera(/*sway=*/true);
    } else {
      InGameCameraManager::Instance->SwitchToUserCamera();
    }
  }
  AwardItemManager::DeductUseCountsForEquippedAwardItems(-1);
  CallLater(HIDE_GATE_DELAY, "HideGateContainer");
  WDUtils::SetTimeScale(1);
  _isActive = true;
}

// One step a frame, so that the HUD, the horses, the sounds and the gates do not all land at once.
Routine RaceState::OffsetStart() {
  // Two frames pass before the HUD opens, so the work of StateStart is done by then.
  co_await EndOfFrame();
  co_await EndOfFrame();
  if (ScreenManager::Instance) {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_GAMEPLAYHUD, ScreenTweens::NONE,
                                                 true, {}, true);
  }
  co_await EndOfFrame();
  if (HorseManager::Instance) HorseManager::Instance->SetAllHorsesRunning();
  co_await EndOfFrame();
  if (AudioManager::instance) AudioManager::instance->PlayGallopSound();
  co_await EndOfFrame();
  if (AudioManager::instance) AudioManager::instance->PlayGateOpenSound();
  co_await EndOfFrame();
  // The gates open two frames after the gallop sound and three after the horses were set running.
  if (GateManager::Instance) GateManager::Instance->OpenGates();
}

void RaceState::HideGateContainer() {
  if (GateManager::Instance) GateManager::Instance->MoveGateFromTrack();
}

void RaceState::StateEnd() { _isActive = false; }
