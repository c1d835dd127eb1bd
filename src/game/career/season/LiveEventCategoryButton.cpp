/*
 * Keeps two flags, locked and complete, and sets the lock, check, veil and animations from them.
 * SetLocked must come before SetComplete: SetLocked(false) turns the lock's object off, and
 * SetComplete(true) turns it on again with its padlock widget disabled. The stage methods are
 * apart from this and slide the tile between the series view and the race view.
 */
#include "game/career/season/LiveEventCategoryButton.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/ui/widgets/Sparkles.h"

namespace {

constexpr float StageOneDelay = 0.2f;
constexpr float StageOneTime = 0.5f;
constexpr float StageTwoTime = 0.33f;
constexpr float BreathScale = 1.03f;
constexpr float BreathTime = 0.9f;

}  // namespace

COMPONENT(LiveEventCategoryButton) {
  FIELDS(TextureImage, TitleLabel, ProgressLabel, Lock, CompleteImage, ScaleTween);
  schema.Field("_sparkles", &LiveEventCategoryButton::_sparkles);
  HANDLERS(SetActiveEvent, DisableAnimations);
}

void LiveEventCategoryButton::Awake() {
  CompleteImage->SetActive(false);
  Lock->SetActive(_isLocked);
}

void LiveEventCategoryButton::SetLocked(bool isLocked) {
  _isLocked = isLocked;
  Lock->SetActive(isLocked);
  // SetComplete(true) disables this widget, so without this line a series locked afterwards would
  // show no padlock.
  if (const Ref<Widget> padlock = Lock->Get<Widget>()) padlock->SetEnabled(true);
  ShowVeil();
  if (isLocked) DisableAnimations();
}

// The lock's object is the padlock: a completed series shows its check instead.
void LiveEventCategoryButton::SetComplete(bool isComplete) {
  _isComplete = isComplete;
  CompleteImage->SetActive(isComplete);
  ShowVeil();
  if (!isComplete) return;
  Lock->SetActive(true);
  if (const Ref<Widget> padlock = Lock->Get<Widget>()) padlock->SetEnabled(false);
  DisableAnimations();
}

void LiveEventCategoryButton::SetActiveEvent() {
  if (_sparkles) _sparkles->Reset();
  // The old breath is ended and the scale put back to 1 first, so that a second call neither runs
  // two endless tweens nor starts from a half-grown tile. One breath, out to 1.03 and back, takes
  // 1.8 seconds.
  _breathing.Kill();
  ScaleTween->SetLocalScale(1);
  _breathing = Tweens::Scale(ScaleTween, BreathScale, BreathTime)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void LiveEventCategoryButton::DisableAnimations() {
  if (_sparkles) _sparkles->StopAnimating();
  _breathing.Kill();
  ScaleTween->SetLocalScale(1);
}

void LiveEventCategoryButton::SetProgress(std::string_view text) { ProgressLabel->SetText(text); }

void LiveEventCategoryButton::SetStageOneButton(bool instant) {
  SetCollider(true);
  if (instant) return ScaleTween->SetLocalX(0);
  Tweens::MoveLocalX(ScaleTween, 0, StageOneTime).SetDelay(StageOneDelay);
}

void LiveEventCategoryButton::SetStageTwoButton(bool instant) {
  // In the race view the button takes no taps, and SetStageOneButton turns it on again.
  SetCollider(false);
  if (instant) return ScaleTween->SetLocalX(StageTwoX);
  Tweens::MoveLocalX(ScaleTween, StageTwoX, StageTwoTime);
}

void LiveEventCategoryButton::SetCollider(bool enabled) {
  if (const Ref<Button> button = GetObject().Get<Button>()) button->SetEnabled(enabled);
}

// The tile's veil, when it has one, dims a series that cannot be run.
void LiveEventCategoryButton::ShowVeil() {
  if (const Ref<Object> veil = GetObject().FindBelow("Veil"))
    veil->SetActive(_isLocked || _isComplete);
}
