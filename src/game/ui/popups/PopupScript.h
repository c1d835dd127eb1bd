// The standard popup: a title, a text and up to two buttons. It moves on real time, so it also
// works while the game stands still.
#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "game/ui/popups/WDPopupBase.h"

class PopupScript : public WDPopupBase {
 public:
  static void Describe(Schema<PopupScript>& schema);

  // `allowClose` only shows the close button; the back key always closes it.
  void InitializeNewPopup(const LocalizedString& title, const LocalizedString& body,
                          bool allowClose, const std::optional<PopupButton>& button1,
                          const std::optional<PopupButton>& button2, OwnedAction onPopupOpen);
  void OnCloseClicked() { Choose({}); }
  void ClosePopup() override;

  Ref<Label> TitleLabel;
  Ref<Label> BodyLabel;
  Ref<Object> ButtonOne;
  Ref<Object> ButtonTwo;
  Ref<Object> CloseButton;

 private:
  void OnButtonOneClicked() { Choose(_button1); }
  void OnButtonTwoClicked() { Choose(_button2); }
  void Choose(const std::optional<PopupButton>& button);
  void ReleaseInput();
  // However it goes, even while it still grows.
  void OnDestroy() override;

  std::optional<PopupButton> _button1;
  std::optional<PopupButton> _button2;
  bool _holdsInput = false;
};
