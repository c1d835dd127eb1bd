// The small popup: a sentence and one button.
#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "game/ui/popups/WDPopupBase.h"

class PopupMiniScript : public WDPopupBase {
 public:
  static void Describe(Schema<PopupMiniScript>& schema);

  void InitializeNewPopup(const LocalizedString& body,
                          const std::optional<BetterPopupButton>& button1, OwnedAction onDecline);
  void DoButtonFunction();
  void OnCloseClicked();
  void HidePopup() { ScaleOut(); }

  Ref<Label> BodyLabel;
  Ref<Object> ButtonOne;

 private:
  // Runs from OnCloseClicked only; the button and the back key do not call it.
  OwnedAction _onDecline;
  // Kept until the tap, when its ButtonAction runs if it has one, and its named callback
  // otherwise.
  std::optional<BetterPopupButton> _popupButton;
};
