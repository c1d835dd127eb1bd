// The HUD's sign that the device has no network: an icon that pulses slowly while offline. It looks
// again every few seconds, and only while the HUD shows it.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class NetStatusComponent : public Component {
 public:
  static void Describe(Schema<NetStatusComponent>& schema);

  static constexpr float CheckInterval = 5;
  static constexpr float PulseAlpha = 0.5f;
  static constexpr float PulseTime = 1;

  void CheckStatus();
  void SetVisibility(bool vis) { _isVisible = vis; }
  bool IsOnline() const { return _isOnline; }

  Ref<Sprite> StatusIcon;
  bool _isVisible = false;

 private:
  void Start() override;
  void Update() override;

  bool _isOnline = true;
  float _elapsed = 0;
};
