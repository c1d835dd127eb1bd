/*
 * Runs from a locked state to an unlocked one: Awake hides the closing text, listens for the
 * cutscene's end and starts the cutscene, and that end shows the text and lets taps through. The
 * tap then finishes the race flow, if there is one, and resets the screens to the main menu. The
 * cutscene object belongs to this screen and is destroyed with it.
 */
#include "game/stable/cutscenes/HorseTradeCompleteScreen.h"

#include "engine/scene/Schema.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/core/UIUtils.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/stable/cutscenes/HorseTradeCutscene.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(HorseTradeCompleteScreen) {
  FIELDS(FinalTextContainer);
  HANDLERS(OnScreenTap);
}

void HorseTradeCompleteScreen::Awake() {
  if (HUDScript::Instance) HUDScript::Instance->DisableBackButton();
  _isInputLocked = true;
  FinalTextContainer->SetActive(false);
  // Subscribed before the cutscene exists, so its end can't be missed.
  HorseTradeCutscene::OnComplete.Subscribe(this, &HorseTradeCompleteScreen::OnCutsceneComplete);
  _cutscene = Instantiate(WDCore::AssetLoader::Load<Object>(CutsceneTemplate));
  if (!_cutscene) return;
  const auto cutscenes = _cutscene->GetAllInChildren<HorseTradeCutscene>(true);
  // Starts the run at once; the cutscene's own Start then sees that it is initialized and doesn't
  // begin again.
  if (!cutscenes.empty()) cutscenes.front()->Initialize(nullptr);
}

void HorseTradeCompleteScreen::OnDestroy() {
  HorseTradeCutscene::OnComplete.Unsubscribe(this);
  if (_cutscene) _cutscene->Destroy();
}

void HorseTradeCompleteScreen::OnCutsceneComplete(const std::shared_ptr<PremiumHorse>& /*horse*/) {
  // The event is static and shared by all cutscenes, so a later run must not replay the text.
  HorseTradeCutscene::OnComplete.Unsubscribe(this);
  FinalTextContainer->SetActive(true);
  UIUtils::PunchScale(FinalTextContainer, {}, UIUtils::PunchTime);
  _isInputLocked = false;
}

void HorseTradeCompleteScreen::OnScreenTap() {
  if (_isInputLocked) return;
  if (InGameFlowManager::Instance) {
    InGameFlowManager::Instance->Finish(std::string(Screens::SCREEN_MAINMENU));
  }
  if (ScreenManager::Instance) {
    ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
  }
  if (HUDScript::Instance) {
    HUDScript::Instance->SetAddButtonVisibility(true);
    HUDScript::Instance->DisableBackButton();
  }
}
