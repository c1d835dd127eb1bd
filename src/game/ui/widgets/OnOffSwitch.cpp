/*
 * Reads the stored setting at the start and places the knob without a slide. Each tap flips the
 * value, stores it and slides the knob over.
 */
#include "game/ui/widgets/OnOffSwitch.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/DeviceSettings.h"

COMPONENT(OnOffSwitch) {
  FIELDS(settingKey, sprite, statusLabel, myCollider, defaultValue);
  HANDLERS(SwitchStatus);
}

void OnOffSwitch::Start() {
  _enabled = Wendrel::Utils::DeviceSettings::IsEnabled(settingKey, defaultValue);
  DoGuiUpdate(false);
}

void OnOffSwitch::SwitchStatus() {
  // Blocks further taps during the slide; ReenableCollider lifts this when the tween completes, so
  // a slide that is killed early would leave the switch dead.
  myCollider->SetEnabled(false);
  _enabled = !_enabled;
  Wendrel::Utils::DeviceSettings::SetEnabled(settingKey, _enabled);
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  DoGuiUpdate(true);
}

void OnOffSwitch::DoGuiUpdate(bool animate) {
  statusLabel->SetKey(_enabled ? "ON" : "OFF");
  sprite->SetAlpha(_enabled ? 1 : OffAlpha);
  const float x = _enabled ? OnX : OffX;
  Object& knob = sprite->GetObject();
  // Without a slide the collider is left as it is.
  if (!animate) return knob.SetLocalPosition({x, 0, 0});
  Tweens::MoveLocalX(knob, x, MoveTime).OnComplete(this, &OnOffSwitch::ReenableCollider);
}

void OnOffSwitch::ReenableCollider() { myCollider->SetEnabled(true); }
