/*
 * Cycles the label through its texts with two tweens that start each other: FadeIn sets the next
 * text and brings it up, and FadeOut holds it for ShowTime before it fades away. Start blanks the
 * label first, so with no texts to show it stays empty.
 */
#include "game/ui/widgets/CrossFadeText.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(CrossFadeText) { FIELDS(TextStrings, FadeTime); }

void CrossFadeText::Awake() { _label = GetObject().Get<Label>(); }

void CrossFadeText::Start() {
  if (!_label) return;
  _label->SetText("");
  FadeIn();
}

void CrossFadeText::FadeIn() {
  if (!_label || TextStrings.empty()) return;
  _labelIndex = (_labelIndex + 1) % static_cast<int>(TextStrings.size());
  // Each text is translated anew on its turn, and not once for all at the start.
  _label->SetText(iLoc::T(TextStrings[_labelIndex]));
  Tweens::Fade(_label, 1, FadeTime)
      .SetEase(Ease::OutSine)
      .OnComplete(this, &CrossFadeText::FadeOut);
}

void CrossFadeText::FadeOut() {
  if (!_label) return;
  Tweens::Fade(_label, 0, FadeTime)
      .SetDelay(ShowTime)
      .SetEase(Ease::OutSine)
      .OnComplete(this, &CrossFadeText::FadeIn);
}
