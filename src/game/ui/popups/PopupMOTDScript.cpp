/*
 * Opens a message by growing its container from nothing, and closes it by shrinking the container
 * and destroying the object. Both taps end in OnCloseClicked, where one flag lets the closing run
 * once. Only the timing comes from WDPopupBase; the class does not derive from it.
 */
#include "game/ui/popups/PopupMOTDScript.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/popups/WDPopupBase.h"

COMPONENT(PopupMOTDScript) {
  FIELDS(BodyLabel, TitleLabel, ButtonOne, Scrim, PopupContainer, Object3D);
  HANDLERS(OnCloseClicked, OnButtonOneClicked);
}

void PopupMOTDScript::Awake() {
  GetObject().SetActive(true);
  PopupContainer->SetLocalScale(0);
  Object3D->SetActive(false);
}

// The button's label is translated already, so it is shown as it is.
void PopupMOTDScript::InitializeNewPopup(const LocalizationKey& title, const LocalizationKey& body,
                                         const std::optional<PopupButton>& button1) {
  TitleLabel->SetText(iLoc::T(title));
  BodyLabel->SetText(iLoc::T(body));
  _button1 = button1;
  ButtonOne->SetActive(button1.has_value());
  if (button1) ButtonOne->Find("Label")->Get<Label>()->SetText(button1->ButtonLabel);
  // The decoration, off since Awake, comes on after about 0.01 + 0.3 = 0.31 seconds.
  Tweens::Scale(PopupContainer, 1, WDPopupBase::ScaleTime)
      .SetDelay(WDPopupBase::OpeningDelay)
      .SetEase(Ease::OutBack)
      .OnComplete(this, [this] { Object3D->SetActive(true); });
}

void PopupMOTDScript::OnButtonOneClicked() {
  // Only tested here, not set: OnCloseClicked sets the flag, and would return without closing if
  // it were set already.
  if (_hasChosen) return;
  if (_button1) _button1->SendCallback();
  OnCloseClicked();
}

void PopupMOTDScript::OnCloseClicked() {
  if (std::exchange(_hasChosen, true)) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  Tweens::Scale(PopupContainer, 0, WDPopupBase::ScaleTime)
      .SetEase(Ease::OutExpo)
      .OnComplete(this, [this] { GetObject().Destroy(); });
}
