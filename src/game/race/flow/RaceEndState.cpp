/*
 * Brings the game back to normal speed and slides in the brief results.
 */
#include "game/race/flow/RaceEndState.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/WDUtils.h"
#include "game/ui/ScreenManager.h"

COMPONENT(RaceEndState) { HANDLERS(StateStart, StateEnd); }

void RaceEndState::StateStart() {
  // Set before the early return, so time runs normally even without a ScreenManager.
  WDUtils::SetTimeScale(1);
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_RACEFINISHBRIEF,
                                               ScreenTweens::TWEEN_LEFT, false, {}, true);
  _isActive = true;
}

void RaceEndState::StateEnd() { _isActive = false; }
