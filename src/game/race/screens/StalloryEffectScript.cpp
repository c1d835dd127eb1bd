/*
 * Runs a flash and a flare as two independent counters that Update advances by frame time. The Do
 * methods only raise flags; DoEffect and DoWhiteFade also turn the canvas on, which DoFlash and
 * DoFlare alone do not.
 */
#include "game/race/screens/StalloryEffectScript.h"

#include "engine/scene/Schema.h"
#include "game/foundation/audio/AudioManager.h"

COMPONENT(StalloryEffectScript) {
  FIELDS(_canvas, Flare, Flash, FLASH_SPEED, FLARE_SPEED);
  HANDLERS(DoEffect, DoWhiteFade, DoFlash, DoFlare);
}

void StalloryEffectScript::Awake() { SwitchCanvas(false); }

void StalloryEffectScript::SwitchCanvas(bool on) {
  if (_canvas) _canvas->SetActive(on);
}

void StalloryEffectScript::DoEffect() {
  if (AudioManager::instance) AudioManager::instance->PlayStallorySound();
  SwitchCanvas(true);
  DoFlash();
  DoFlare();
}

void StalloryEffectScript::DoWhiteFade() {
  SwitchCanvas(true);
  DoFlash();
}

void StalloryEffectScript::DoFlash() { _flashInProgress = true; }

void StalloryEffectScript::DoFlare() { _flareInProgress = true; }

// Whichever part ends first puts the canvas away; the other runs on, unseen, to its own end.
void StalloryEffectScript::Update() {
  const float dt = Time::Delta();
  if (_flashInProgress) {
    // Tested before the step, so the last alpha may pass the maximum a little. At the default
    // speed of 3 the veil takes about 0.25 seconds, and the flare, at 600, about 0.43.
    if (_alpha < MaxFlashAlpha) {
      _alpha += FLASH_SPEED * dt;
      Flash->SetAlpha(_alpha);
    } else {
      SwitchCanvas(false);
      _alpha = 0;
      Flash->SetAlpha(0);
      _flashInProgress = false;
    }
  }
  if (_flareInProgress) {
    if (_flareSize < MaxFlareSize) {
      _flareSize += FLARE_SPEED * dt;
    } else {
      SwitchCanvas(false);
      _flareSize = 0;
      _flareInProgress = false;
    }
    // Outside the branches so that the reset to 0 reaches the widget too.
    Flare->SetSize({_flareSize, _flareSize});
  }
}
