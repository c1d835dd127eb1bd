/*
 * Runs an endless loop of two tweens that start each other: FadeOut waits ShowTime, fades the
 * picture away and calls FadeIn, which puts in the next sprite and fades it up. The loop begins
 * with FadeOut, since the first picture is already on show. Without a sprite on the object no fade
 * starts.
 */
#include "game/ui/widgets/CrossFadeImage.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/ui/widgets/Sparkles.h"

COMPONENT(CrossFadeImage) {
  FIELDS(Images, FadeTime, CompleteCheck);
  OPTIONAL_FIELDS(sparkle);
}

void CrossFadeImage::Awake() { _image = GetObject().Get<Sprite>(); }

void CrossFadeImage::Start() {
  ShowCheck();
  if (sparkle) sparkle->Reset();
  FadeOut();
}

void CrossFadeImage::ShowCheck() {
  // The picture's index doubles as the AwardItem value, so Images must keep the order of that enum
  // or the check marks the wrong piece.
  CompleteCheck->GetObject().SetActive(
      AwardItemManager::IsAwardItemUnlocked(static_cast<AwardItem>(_imageIndex)));
}

void CrossFadeImage::FadeOut() {
  if (!_image) return;
  Tweens::Fade(_image, 0, FadeTime)
      .SetDelay(ShowTime)
      .SetEase(Ease::OutSine)
      .OnComplete(this, &CrossFadeImage::FadeIn);
}

void CrossFadeImage::FadeIn() {
  if (!_image || Images.empty()) return;
  if (sparkle) sparkle->Reset();
  // Wraps round: with three images, 2 becomes (2 + 1) % 3 = 0. The picture is swapped here because
  // it has just faded out.
  _imageIndex = (_imageIndex + 1) % static_cast<int>(Images.size());
  ShowCheck();
  _image->SetSprite(Images[_imageIndex]);
  // Its own proportions, at the width of the frame.
  _image->SetSize(Vec2(Widget::Auto));
  _image->SetSize({PictureWidth, Widget::Auto});
  Tweens::Fade(_image, 1, FadeTime)
      .SetEase(Ease::OutSine)
      .OnComplete(this, &CrossFadeImage::FadeOut);
}
