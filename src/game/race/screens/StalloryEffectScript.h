// The flash on the line as the close finish begins: a white veil that rises and a lens flare that
// grows, with the close finish's sound. Its canvas is off at rest.
#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/Engine.h"

class StalloryEffectScript : public Component {
 public:
  static void Describe(Schema<StalloryEffectScript>& schema);

  static constexpr float MaxFlashAlpha = 0.75f;
  static constexpr float MaxFlareSize = 256;

  void DoEffect();
  void DoWhiteFade();
  void DoFlash();
  void DoFlare();

  bool IsFlashInProgress() const { return _flashInProgress; }
  bool IsFlareInProgress() const { return _flareInProgress; }
  bool IsCanvasOn() const { return _canvas && _canvas->IsActive(); }

  Ref<Object> _canvas;
  Ref<Widget> Flare;
  Ref<Widget> Flash;
  float FLASH_SPEED = 3;
  float FLARE_SPEED = 600;

 private:
  void Awake() override;
  void Update() override;
  void SwitchCanvas(bool on);

  bool _flashInProgress = false;
  bool _flareInProgress = false;
  float _alpha = 0;
  float _flareSize = 0;
};
