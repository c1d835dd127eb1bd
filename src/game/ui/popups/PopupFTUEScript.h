// The popup of the tutorial and of notices: a title, a text and one button. Where closing is not
// allowed it has no close button and the back key leaves it be.
#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "game/ui/popups/WDPopupBase.h"

class PopupFTUEScript : public WDPopupBase {
 public:
  static void Describe(Schema<PopupFTUEScript>& schema);

  static constexpr float HiddenY = -700;
  static constexpr float HideTime = 0.5f;

  // The connect button stays hidden whatever `showFbConnectButton` says.
  void InitializeNewPopup(const LocalizedString& title, const LocalizedString& body,
                          const std::optional<PopupButton>& button1, bool allowClose,
                          bool showFbConnectButton);
  void OnCloseClicked();
  // Drops it out of sight without closing it.
  void HidePopup();

  Ref<Label> TitleLabel;
  Ref<Label> BodyLabel;
  Ref<Object> ButtonOne;
  Ref<Object> CloseButton;
  Ref<Object> FbButton;

 private:
  void OnButtonOneClicked();

  std::optional<PopupButton> _button1;
};
