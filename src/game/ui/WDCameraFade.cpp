/*
 * Both static calls go to the component that last ran Awake, which starts with a clear veil; when
 * there is none they do nothing, and the callback does not run either.
 */
#include "game/ui/WDCameraFade.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(WDCameraFade) { FIELDS(MySprite); }

void WDCameraFade::Awake() {
  _instance = this;
  MySprite->SetAlpha(0);
}

void WDCameraFade::DoFadeIn(float time, OwnedAction onFadeComplete) {
  if (_instance) _instance->Fade(1, 0, time, std::move(onFadeComplete));
}

void WDCameraFade::DoFadeOut(float time, OwnedAction onFadeComplete) {
  if (_instance) _instance->Fade(0, 1, time, std::move(onFadeComplete));
}

void WDCameraFade::Fade(float from, float to, float time, OwnedAction onFadeComplete) {
  Tweens::Kill(MySprite);
  MySprite->SetColor(Colors::Black.WithAlpha(from));
  Tweens::Fade(MySprite, to, time).SetUnscaled().OnComplete(this, [this, to, onFadeComplete] {
    // With a callback the veil stays at the alpha the fade ended on, so after a fade to black the
    // picture returns only with a later fade in.
    if (onFadeComplete) return onFadeComplete();
    if (to > 0) MySprite->SetAlpha(0);
  });
}
