#include "game/ui/popups/PopupMiniScript.h"

#include "engine/scene/Schema.h"

COMPONENT(PopupMiniScript) {
  schema.Extends<WDPopupBase>();
  FIELDS(BodyLabel, ButtonOne);
  HANDLERS(DoButtonFunction, OnCloseClicked);
}

void PopupMiniScript::InitializeNewPopup(const LocalizedString& body,
                                         const std::optional<BetterPopupButton>& button1,
                                         OwnedAction onDecline) {
  BodyLabel->SetText(body);
  ShowButton(*ButtonOne, button1 ? &*button1 : nullptr);
  _popupButton = button1;
  _onDecline = std::move(onDecline);
  ScaleIn();
}

// It starts to close first, so that an action that throws cannot leave it standing with its choice
// taken.
void PopupMiniScript::DoButtonFunction() {
  if (!TakeChoice()) return;
  HidePopup();
  if (_popupButton)
    _popupButton->ButtonAction ? _popupButton->ButtonAction() : _popupButton->SendCallback();
}

void PopupMiniScript::OnCloseClicked() {
  if (!TakeChoice()) return;
  HidePopup();
  _onDecline();
}
