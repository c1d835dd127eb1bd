// A switch bound to one of the device's on/off settings, such as the music. The knob slides to its
// side and the label says ON or OFF; a second tap waits until the knob has arrived.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Touchable.h"
#include "game/Engine.h"

class OnOffSwitch : public Component {
 public:
  static void Describe(Schema<OnOffSwitch>& schema);

  static constexpr float OnX = 0;
  static constexpr float OffX = 60;
  static constexpr float OffAlpha = 0.5f;
  static constexpr float MoveTime = 0.25f;

  void SwitchStatus();
  void DoGuiUpdate(bool animate);
  void ReenableCollider();
  bool IsOn() const { return _enabled; }

  std::string settingKey;
  Ref<Sprite> sprite;
  Ref<Label> statusLabel;
  Ref<Touchable> myCollider;
  bool defaultValue = true;

 private:
  void Start() override;

  bool _enabled = false;
};
