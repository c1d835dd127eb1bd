/*
 * Opens the full results screen as the state starts and marks the state active, with or without a
 * screen manager to show it.
 */
#include "game/race/flow/PostRaceState.h"

#include "engine/scene/Schema.h"
#include "game/ui/ScreenManager.h"

COMPONENT(PostRaceState) { HANDLERS(StateStart, StateEnd); }

void PostRaceState::StateStart() {
  if (ScreenManager::Instance) {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_RACEFINISHFULL, "TWEEN_NONE", true,
                                                 {}, true);
  }
  _isActive = true;
}

void PostRaceState::StateEnd() { _isActive = false; }
