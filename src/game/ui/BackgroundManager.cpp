/*
 * Shows or hides the backdrop by fading its picture, which starts fully transparent, and switches
 * the object off after a fade-out.
 */
#include "game/ui/BackgroundManager.h"

#include "engine/scene/Schema.h"

COMPONENT(BackgroundManager) { FIELDS(NormalBG, WinnersCircleBG); }

void BackgroundManager::Awake() { _myTexture = GetObject().Get<Picture>(); }

void BackgroundManager::Start() { _myTexture->SetAlpha(0); }

void BackgroundManager::SetBackgroundVisibility(bool visible, Backgrounds bg) {
  if (visible) GetObject().SetActive(true);
  // Stops the earlier fade first; a fade-out still running would otherwise switch off a backdrop
  // just shown again.
  _fade.Kill();
  _myTexture->SetTexture(bg == Backgrounds::WINNERS_CIRCLE ? WinnersCircleBG : NormalBG);
  _fade = Tweens::Fade(_myTexture, visible ? 1.0f : 0.0f, FadeTime);
  if (!visible) _fade.OnComplete(this, [this] { GetObject().SetActive(false); });
}
