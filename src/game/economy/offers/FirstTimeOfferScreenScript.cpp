/*
 * Prepares the page through PopupInit and takes it away again in OnExitScreen, which refreshes the
 * shown balances at once but leaves the closing to the end of a slide.
 */
#include "game/economy/offers/FirstTimeOfferScreenScript.h"

#include "engine/scene/Schema.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UIUtils.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(FirstTimeOfferScreenScript) {
  schema.Extends<WDPopupBase>();
  HANDLERS(OnOfferOneSelected, OnOfferTwoSelected, OnOfferThreeSelected, OnExitScreen);
}

void FirstTimeOfferScreenScript::Awake() { PopupInit(true); }

void FirstTimeOfferScreenScript::OnOfferOneSelected() { Logger::Error("NOT IMPLEMENTED"); }
void FirstTimeOfferScreenScript::OnOfferTwoSelected() { Logger::Error("NOT IMPLEMENTED"); }
void FirstTimeOfferScreenScript::OnOfferThreeSelected() { Logger::Error("NOT IMPLEMENTED"); }

void FirstTimeOfferScreenScript::OnExitScreen() {
  HUDScript::UpdateBalances();
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  // ClosePopup is called from the slide's callback, since calling it directly would not leave the
  // 0.25 seconds for the page to move out of view.
  UIUtils::SlideDown(GetObject(), SlideTime, this, [this] { ClosePopup(); });
}
