/*
 * Shows, places and refreshes the bubble that reports on the foal. ShowIfFoalExists puts it in
 * place and sets _isVisible, which both per-frame methods test: Update redraws the texts and fills
 * once per RefreshInterval, and LateUpdate moves the bubble while _followsFoal also holds. Hide
 * clears the first flag and Punch the second, so a punched bubble keeps being refreshed but stays
 * where it is until it is shown again.
 */
#include "game/stable/foals/FoalPoppitComponent.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/foals/FoalManager.h"
#include "game/stable/training/FoalTrainingManager.h"
#include "game/stable/training/TrainingActivity.h"
#include "game/ui/widgets/WaitTimer.h"

COMPONENT(FoalPoppitComponent) {
  FIELDS(FoalPoppitContainer, FoalTimerFill, FoalTimerLabel, FoalPoppitCheck, WaitTimerClock,
         HintLabel, TrainingCompleteContainer);
  HANDLERS(OnFoalTapped, Punch, ForceContainerToOneScale);
}

// Maps 0..1 onto LeastFill..1: progress 0 gives 0.15, and 0.5 gives 0.15 + 0.5 * 0.85 = 0.575.
float FoalPoppitComponent::FillFor(double progress) {
  return WDUtils::MapRange(static_cast<float>(progress), 0, 1, LeastFill, 1, true);
}

void FoalPoppitComponent::Awake() {
  FoalPoppitContainer->SetActive(false);
  TrainingCompleteContainer->SetActive(false);
}

bool FoalPoppitComponent::ShowIfFoalExists() {
  if (!UserHorseManager::Instance || !UserHorseManager::GetFoalIfExists()) return false;
  _followsFoal = true;
  GetObject().SetActive(true);
  // Placed before the container is switched on, so that it doesn't appear first at an old
  // position.
  FollowFoal();
  FoalPoppitContainer->SetActive(true);
  // A punch still running from an earlier call is dropped and the scale set back to 1, so that
  // repeated calls don't build on a half-finished scale.
  Tweens::Kill(FoalPoppitContainer);
  FoalPoppitContainer->SetLocalScale(1);
  Tweens::PunchScale(FoalPoppitContainer, {Vec3(PunchAmount)}, PunchTime)
      .OnComplete(this, &FoalPoppitComponent::ForceContainerToOneScale);
  _isVisible = true;
  TrainingCompleteContainer->SetActive(FoalTrainingManager::Instance &&
                                       FoalTrainingManager::HasCompleteActivity());
  return true;
}

// The whole bubble goes, so that nothing of it counts among the popups while it is away.
void FoalPoppitComponent::Hide() {
  FoalPoppitContainer->SetActive(false);
  GetObject().SetActive(false);
  _isVisible = false;
}

void FoalPoppitComponent::Punch() {
  _followsFoal = false;
  Tweens::PunchScale(FoalPoppitContainer, {Vec3(PunchAmount)}, PunchTime)
      .OnComplete(this, &FoalPoppitComponent::ForceContainerToOneScale);
}

// Runs when a punch completes and eases the container to exactly 1, whatever scale the punch left.
void FoalPoppitComponent::ForceContainerToOneScale() {
  Tweens::Scale(FoalPoppitContainer, 1, PunchTime);
}

void FoalPoppitComponent::OnFoalTapped() {
  if (FoalManager::Instance) FoalManager::Instance->DoFoalTap();
}

void FoalPoppitComponent::Update() {
  _elapsed += Time::Delta();
  if (_elapsed < RefreshInterval || !_isVisible) return;
  _elapsed = 0;
  Refresh();
}

void FoalPoppitComponent::LateUpdate() {
  if (_isVisible && _followsFoal) FollowFoal();
}

void FoalPoppitComponent::FollowFoal() {
  // Without a manager or a screen position the bubble keeps its last place.
  const Ref<FoalManager> manager = FoalManager::Instance;
  if (!manager) return;
  const std::optional<Vec2> pixel = manager->GetScreenPixel();
  if (!pixel) return;
  const Ref<Object> parent = FoalPoppitContainer->Parent();
  // Screen pixels become UI world coordinates, then the parent's local ones, since the offsets are
  // added in local space: a local point of (100, 50) puts the bubble at (160, 238).
  const Vec3 point =
      parent ? parent->ToLocal(UiRoot::PixelsToWorld(*pixel)) : UiRoot::PixelsToWorld(*pixel);
  FoalPoppitContainer->SetLocalPosition({point.x + LeftOffset, point.y + BottomOffset, 0});
}

void FoalPoppitComponent::SetFill(float fill) {
  FoalTimerFill->SetFillAmount(fill);
  WaitTimerClock->UpdateFill(fill);
}

void FoalPoppitComponent::Refresh() {
  using State = TrainingActivity::State;
  const auto training = FoalTrainingManager::Instance
                            ? FoalTrainingManager::GetInProgressTrainingActivity()
                            : nullptr;
  if (training && training->TrainingState() == State::InProgress) {
    // Overdue training counts as 0 seconds left, and a total below 1 counts as 1, so the division
    // below is never by zero. With 15 of 60 seconds left, progress is 0.75 and the fill 0.7875.
    const double left = std::max(0.0, training->TimeUntilCompletion().TotalSeconds());
    const double total = std::max(1, training->TrainingTimeSecs);
    HintLabel->SetText(iLoc::T("foalBubbleTraining") + LocalizedString::Verbatim(":"));
    FoalTimerLabel->SetText(UITimeFormatter::GetString(left));
    FoalPoppitCheck->SetActive(false);
    SetFill(FillFor(1 - left / total));
    return;
  }
  // Without running training the bubble reports growth instead. This 0 bypasses FillFor, so the
  // bar is truly empty until one of the branches below sets it.
  SetFill(0);
  FoalTimerLabel->SetText("");
  FoalPoppitCheck->SetActive(false);
  HintLabel->SetText(iLoc::T("lblReadyToRace"));
  double timeTilAdult = 0;
  // The call also writes the remaining time into timeTilAdult, which the label below shows.
  const double progress = FoalManager::GetPercentageTilAdulthood(timeTilAdult);
  if (progress < 1) {
    FoalTimerLabel->SetText(UITimeFormatter::GetString(timeTilAdult));
    SetFill(FillFor(progress));
  } else {
    FoalTimerLabel->SetText(iLoc::T("READY") + LocalizedString::Verbatim("!"));
    HintLabel->SetText(iLoc::T("lblReadyToRaceHint"));
    // Only the bar is set here, not through SetFill, because the clock gets its complete animation
    // instead.
    FoalTimerFill->SetFillAmount(1);
    WaitTimerClock->PlayCompleteAnimation();
    FoalPoppitCheck->SetActive(true);
  }
}
