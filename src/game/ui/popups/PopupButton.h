// What a popup's button says and does. Whatever it does, it then closes the popup.
#pragma once

#include <string>

#include "game/Engine.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/foundation/localisation/iLoc.h"

// Calls a handler by name, on an object.
struct PopupButton {
  explicit PopupButton(const LocalizationKey& label, const AnyObject& callbackObject = {},
                       std::string callbackFunction = {}, Color color = Colors::Clear)
      : ButtonLabel(iLoc::T(label)),
        ButtonColor(color),
        ButtonCallbackObject(callbackObject),
        ButtonCallback(callbackObject ? std::move(callbackFunction) : "") {}

  void SendCallback() const {
    if (ButtonCallbackObject && !ButtonCallback.empty()) ButtonCallbackObject->Send(ButtonCallback);
  }

  LocalizedString ButtonLabel;
  Color ButtonColor;
  Ref<Object> ButtonCallbackObject;
  std::string ButtonCallback;
};

// Runs an action instead, when it has one.
struct BetterPopupButton : PopupButton {
  BetterPopupButton(const LocalizationKey& label, Owner owner,
                    std::function<void()> callbackFunction, Color color = Colors::Clear)
      : PopupButton(label, {}, {}, color),
        ButtonAction{std::move(owner), std::move(callbackFunction)} {}
  BetterPopupButton(const PopupButton& pb) : PopupButton(pb) {}

  OwnedAction ButtonAction;
};
