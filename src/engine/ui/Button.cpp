/*
 * Turns touches into a look and an action. Show derives the widget's look and the sprite from the
 * current state, while Act calls the handler and then raises the signal. Code that changes the
 * state must call Show itself, as the look is not worked out anywhere else.
 */
#include "engine/ui/Button.h"

#include "engine/base/ContentError.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr Vec2 FingerTip{64};

}  // namespace

COMPONENT(Button) {
  schema.Extends<Touchable>();
  schema.Field("onClick", &Button::_onClick);
  schema.Field("interactable", &Button::_isInteractable);
  schema.Field("actsOnPress", &Button::_actsOnPress);
  schema.Field("sink", &Button::_sink);
  schema.Field("pressedTint", &Button::_pressedTint);
  schema.Field("disabledTint", &Button::_disabledTint);
  schema.Field("disabledSprite", &Button::_disabledSprite);
  schema.Copied(&Button::_enabledSprite);
}

Button::Button() { _minArea = FingerTip; }

void Button::SetHandler(Ref<Object> target, std::string handler) {
  _target = std::move(target);
  _onClick = std::move(handler);
}

void Button::SetInteractable(bool isInteractable) {
  _isInteractable = isInteractable;
  Show();
}

Button::State Button::GetState() const {
  // Disabled outranks pressed, but _isPressed is kept: a button enabled again under the finger
  // looks pressed.
  if (!_isInteractable) return State::Disabled;
  return _isPressed ? State::Pressed : State::Normal;
}

void Button::Validate() const {
  Touchable::Validate();
  CheckHandler(_onClick);
  if (!_disabledSprite.empty() && !SpriteAtlas::Find(_disabledSprite)) {
    throw ContentError(_disabledSprite, "missing sprite");
  }
}

void Button::OnPress(bool isPressed) {
  _isPressed = isPressed;
  Show();
  if (isPressed && _actsOnPress) Act();
}

void Button::OnClick() {
  // The press has acted already in that mode, so one tap acts once.
  if (!_actsOnPress) Act();
}

void Button::Act() {
  // Tested here so that it holds for presses and clicks alike.
  if (!_isInteractable) return;
  Notify(_onClick, Ref<Object>(GetObject()));
  OnClicked.Raise();
}

void Button::Show() {
  const State state = GetState();
  if (const auto widget = GetObject().Get<Widget>()) {
    widget->SetLook(state == State::Pressed    ? Look{_pressedTint, {0, -_sink}}
                    : state == State::Disabled ? Look{_disabledTint}
                                               : Look{});
  }
  const auto sprite = GetObject().Get<Sprite>();
  if (!sprite || _disabledSprite.empty()) return;
  // A name in _enabledSprite means that the disabled sprite is showing. Without this test a second
  // Show while disabled would store the disabled name as the one to go back to.
  if (state == State::Disabled && _enabledSprite.empty()) {
    _enabledSprite = sprite->SpriteName();
    sprite->SetSprite(_disabledSprite);
  } else if (state != State::Disabled && !_enabledSprite.empty()) {
    sprite->SetSprite(std::exchange(_enabledSprite, {}));
  }
}

}  // namespace engine
