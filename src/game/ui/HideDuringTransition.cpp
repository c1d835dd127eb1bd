/*
 * Hides a sprite at the start unless it is to show immediately, tints it in when a screen arrives,
 * and hides it when one leaves.
 */
#include "game/ui/HideDuringTransition.h"

#include "engine/scene/Schema.h"
#include "game/ui/ScreenManager.h"

COMPONENT(HideDuringTransition) {
  schema.Field("ShowImmediate", &HideDuringTransition::ShowImmediate);
  schema.Field("ShowAutomatically", &HideDuringTransition::ShowAutomatically);
}

void HideDuringTransition::Awake() {
  ScreenManager::OnScreenTransitionIn.Subscribe(this, &HideDuringTransition::OnScreenArrived);
  ScreenManager::OnScreenTransitionOut.Subscribe(this, &HideDuringTransition::OnScreenLeaving);
}

void HideDuringTransition::OnDestroy() {
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
  ScreenManager::OnScreenTransitionOut.Unsubscribe(this);
}

void HideDuringTransition::Start() {
  _sprite = GetObject().Get<Sprite>();
  if (_sprite && !ShowImmediate) _sprite->SetEnabled(false);
}

void HideDuringTransition::OnScreenLeaving(std::string_view /*screenName*/) {
  // The signal is static and reports other screens too, so the first departure ends the
  // subscription.
  ScreenManager::OnScreenTransitionOut.Unsubscribe(this);
  if (_sprite && _sprite->IsEnabled()) _sprite->SetEnabled(false);
}

void HideDuringTransition::OnScreenArrived(std::string_view /*screenName*/) {
  if (!ShowAutomatically) return;
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
  // A sprite that is already visible is left alone, since fading it in would make it blink.
  if (!_sprite || ShowImmediate || _sprite->IsEnabled()) return;
  // The sprite's own colour is saved before it is made transparent; it is the goal of the fade.
  _spriteColor = _sprite->GetColor();
  _clearSpriteColor = _spriteColor.WithAlpha(0);
  _sprite->SetColor(_clearSpriteColor);
  _sprite->SetEnabled(true);
  Tweens::Tint(_sprite, _spriteColor, FadeInTime);
}
