// Base of the popups. While one is open the HUD's back button is hidden and the screen manager
// knows that a popup is up; the back key closes it at once where that is allowed. Popups grow when
// they open, shrink when they close, and act on one button only, once.
#pragma once

#include "engine/tween/Tween.h"
#include "game/Engine.h"
#include "game/ui/popups/PopupButton.h"

class WDUIBase : public Component {};

class WDPopupBase : public WDUIBase {
 public:
  static void Describe(Schema<WDPopupBase>& schema);

  static constexpr float ScaleTime = 0.3f;
  static constexpr float OpeningDelay = 0.01f;

  // Hides the HUD's back button, remembering whether it showed, and marks a popup as open.
  virtual void PopupInit(bool allowClose);
  // At once, without the shrinking: gives the HUD its buttons back and destroys the popup.
  virtual void ClosePopup();

  bool AllowClosing = true;
  Ref<Object> Scrim;
  Ref<Object> PopupContainer;

 protected:
  void Awake() override;
  // The back key. A popup that adds its own work per frame calls this first.
  void Update() override;

  // To full size, on the standard curve. Scaled time unless the caller says otherwise.
  Tween ScaleIn(float seconds = ScaleTime);
  // With the button's sound; it ends in ClosePopup.
  Tween ScaleOut();
  // Answers true the first time only, so that a second tap on a closing popup does nothing.
  bool TakeChoice() { return !std::exchange(_hasChosen, true); }
  bool HasChosen() const { return _hasChosen; }
  // Shows the button with its label, or hides it when there is none.
  static void ShowButton(Object& button, const PopupButton* description);

 private:
  bool _wasBackButtonVisibleOnOpen = true;
  bool _hasChosen = false;
  bool _isClosed = false;
};
