/*
 * A missing HorseManager, ScreenManager or HUDScript is passed over and the state still becomes
 * active; StateEnd only clears that flag, so the countdown screen and the hidden HUD stay as they
 * are.
 */
#include "game/race/flow/CountdownState.h"

#include "engine/scene/Schema.h"
#include "game/race/horses/HorseManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(CountdownState) { HANDLERS(StateStart, StateEnd); }

void CountdownState::StateStart() {
  if (HorseManager::Instance) HorseManager::Instance->StickHorsesInGate();
  if (ScreenManager::Instance) {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_COUNTDOWN, ScreenTweens::NONE,
                                                 false, {}, true);
  }
  _isActive = true;
  if (HUDScript::Instance) HUDScript::Instance->HideHUD();
}

void CountdownState::StateEnd() { _isActive = false; }
