// The message of the day: a title, a text and one button, with a decoration that appears once it
// has opened. It stands apart from the other popups: it leaves the HUD alone and the back key
// does not close it.
#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "game/Engine.h"
#include "game/foundation/localisation/LocalizationKey.h"
#include "game/ui/popups/PopupButton.h"

class PopupMOTDScript : public Component {
 public:
  static void Describe(Schema<PopupMOTDScript>& schema);

  void InitializeNewPopup(const LocalizationKey& title, const LocalizationKey& body,
                          const std::optional<PopupButton>& button1);
  void OnCloseClicked();

  Ref<Label> BodyLabel;
  Ref<Label> TitleLabel;
  Ref<Object> ButtonOne;
  Ref<Object> Scrim;
  Ref<Object> PopupContainer;
  Ref<Object> Object3D;

 private:
  void Awake() override;
  void OnButtonOneClicked();

  std::optional<PopupButton> _button1;
  bool _hasChosen = false;
};
