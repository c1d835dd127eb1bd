#include "game/ui/popups/PopupScript.h"

#include "engine/scene/Schema.h"
#include "game/ui/InputLock.h"

COMPONENT(PopupScript) {
  schema.Extends<WDPopupBase>();
  FIELDS(TitleLabel, BodyLabel, ButtonOne, ButtonTwo, CloseButton);
  HANDLERS(OnCloseClicked, OnButtonOneClicked, OnButtonTwoClicked);
}

void PopupScript::InitializeNewPopup(const LocalizedString& title, const LocalizedString& body,
                                     bool allowClose, const std::optional<PopupButton>& button1,
                                     const std::optional<PopupButton>& button2,
                                     OwnedAction onPopupOpen) {
  Utils::InputLock::Lock(/*isHidden=*/true);
  _holdsInput = true;
  TitleLabel->SetText(title);
  BodyLabel->SetText(body);
  CloseButton->SetActive(allowClose);
  _button1 = button1;
  _button2 = button2;
  ShowButton(*ButtonOne, button1 ? &*button1 : nullptr);
  ShowButton(*ButtonTwo, button2 ? &*button2 : nullptr);
  ScaleIn().SetUnscaled().OnComplete(this, [this, onPopupOpen] {
    ReleaseInput();
    onPopupOpen();
  });
}

// The back key can end it while it still grows, and the lock must not outlast it.
void PopupScript::ClosePopup() {
  ReleaseInput();
  WDPopupBase::ClosePopup();
}

void PopupScript::Choose(const std::optional<PopupButton>& button) {
  if (!TakeChoice()) return;
  // It starts to close first, so that a callback that throws cannot leave it standing.
  ScaleOut().SetUnscaled();
  if (button) button->SendCallback();
}

void PopupScript::OnDestroy() { ReleaseInput(); }

void PopupScript::ReleaseInput() {
  if (std::exchange(_holdsInput, false)) Utils::InputLock::Unlock(/*force=*/true, Time::Scale());
}
