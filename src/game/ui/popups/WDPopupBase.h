// Base of the popups: they grow when they open, shrink when they close, act on one button only, and
// go at once on the back key where that is allowed.
#pragma once

#include "engine/tween/Tween.h"
#include "game/Engine.h"
#include "game/ui/popups/PopupButton.h"

class WDUIBase : public Component {};

class WDPopupBase : public WDUIBase {
 public:
  static void Describe(Schema<WDPopupBase>& schema);

  virtual void PopupInit(bool allowClose);
  virtual void ClosePopup();

  bool AllowClosing = true;
  Ref<Object> Scrim;
  Ref<Object> PopupContainer;

 protected:
  void Awake() override;
  void Update() override;

  Tween ScaleIn();
  // With the button's sound; it ends in ClosePopup.
  Tween ScaleOut();
  // Answers true the first time only, so that a second tap on a closing popup does nothing.
  bool TakeChoice() { return !std::exchange(_hasChosen, true); }
  // Shows the button with its label, or hides it when there is none.
  static void ShowButton(Object& button, const PopupButton* description);

 private:
  bool _hasChosen = false;
};
