/*
 * Carries a popup from opening to closing: Awake takes the HUD's back button away and shrinks the
 * container to nothing, ScaleIn opens it, and ScaleOut or the back key leads to ClosePopup, which
 * gives the button back and destroys the object. ClosePopup is virtual, so work that a derived
 * popup adds there runs on both ways out.
 */
#include "game/ui/popups/WDPopupBase.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(WDPopupBase) { FIELDS(Scrim, PopupContainer); }

void WDPopupBase::PopupInit(bool allowClose) {
  if (HUDScript::Instance) {
    // Read before the button is disabled; a second call would remember it as hidden, and closing
    // would not bring it back.
    _wasBackButtonVisibleOnOpen = HUDScript::Instance->IsBackButtonVisible();
    HUDScript::Instance->DisableBackButton();
    if (ScreenManager::Instance) ScreenManager::Instance->IsPopupActive = true;
  }
  AllowClosing = allowClose;
  ScreenManager::RaiseScreenChange();
}

// A popup may be told to close twice in one frame, by the back key and by the end of its
// shrinking; the HUD hears of it once.
void WDPopupBase::ClosePopup() {
  // Set here too for the back key, so that TakeChoice refuses a later tap.
  _hasChosen = true;
  if (std::exchange(_isClosed, true)) return;
  if (ScreenManager::Instance) ScreenManager::Instance->IsPopupActive = false;
  if (HUDScript::Instance) {
    if (_wasBackButtonVisibleOnOpen) HUDScript::Instance->EnableBackButton();
    HUDScript::Instance->SetAddButtonVisibility(true);
  }
  GetObject().Destroy();
}

void WDPopupBase::Awake() {
  PopupInit(true);
  GetObject().SetActive(true);
  PopupContainer->SetLocalScale(0);
}

void WDPopupBase::Update() {
  if (AllowClosing && Input::KeyWentUp(Key::Back)) ClosePopup();
}

Tween WDPopupBase::ScaleIn(float seconds) {
  return Tweens::Scale(PopupContainer, 1, seconds).SetDelay(OpeningDelay).SetEase(Ease::OutBack);
}

Tween WDPopupBase::ScaleOut() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  return Tweens::Scale(PopupContainer, 0, ScaleTime)
      .SetEase(Ease::OutExpo)
      .OnComplete(this, [this] { ClosePopup(); });
}

// A button that is shown needs a child named "Label" that holds a Label.
void WDPopupBase::ShowButton(Object& button, const PopupButton* description) {
  button.SetActive(description != nullptr);
  if (description) button.Find("Label")->Get<Label>()->SetText(description->ButtonLabel);
}
