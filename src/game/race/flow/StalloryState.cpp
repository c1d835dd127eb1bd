/*
 * Slows time for a close finish and, on leaving, flashes the camera and restores normal speed.
 */
#include "game/race/flow/StalloryState.h"

#include "engine/scene/Schema.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/WDUtils.h"
#include "game/race/cameras/InGameCameraManager.h"

COMPONENT(StalloryState) { HANDLERS(StateStart, StateEnd); }

void StalloryState::StateStart() {
  _isActive = true;
  if (AudioManager::instance) {
    AudioManager::instance->StopAllSoundEffects();
    AudioManager::instance->PlayZoomSound();
  }
  WDUtils::SetTimeScale(CLOSE_FINISH_TIME_SCALE);
}

void StalloryState::StateEnd() {
  // Without this check, ending a state that never started would still flash the camera and reset
  // the time scale.
  if (!_isActive) return;
  _isActive = false;
  if (InGameCameraManager::Instance) InGameCameraManager::Instance->DoCameraFlash();
  WDUtils::SetTimeScale(1);
}
