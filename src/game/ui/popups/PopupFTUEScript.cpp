/*
 * Fills a popup with a title, a text and at most one button; either tap shrinks it through the
 * base class, which then destroys it.
 */
#include "game/ui/popups/PopupFTUEScript.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(PopupFTUEScript) {
  schema.Extends<WDPopupBase>();
  FIELDS(TitleLabel, BodyLabel, ButtonOne, CloseButton, FbButton);
  HANDLERS(OnCloseClicked, OnButtonOneClicked);
}

void PopupFTUEScript::InitializeNewPopup(const LocalizedString& title, const LocalizedString& body,
                                         const std::optional<PopupButton>& button1, bool allowClose,
                                         bool /*showFbConnectButton*/) {
  TitleLabel->SetText(title);
  BodyLabel->SetText(body);
  FbButton->SetActive(false);
  // Awake left this true; the base reads it each frame for the back key.
  AllowClosing = allowClose;
  _button1 = button1;
  ShowButton(*ButtonOne, button1 ? &*button1 : nullptr);
  CloseButton->SetActive(allowClose);
  ScaleIn();
}

void PopupFTUEScript::OnButtonOneClicked() {
  if (!TakeChoice()) return;
  ScaleOut();
  if (_button1) _button1->SendCallback();
}

void PopupFTUEScript::OnCloseClicked() {
  if (!TakeChoice()) return;
  ScaleOut();
}

// ClosePopup does not run here, so the HUD's back button stays hidden.
void PopupFTUEScript::HidePopup() {
  Tweens::MoveLocalY(GetObject(), HiddenY, HideTime).SetEase(Ease::OutExpo);
}
