/*
 * Works out the window of a secret training from the foal's dates, then redraws the button each
 * second against the clock. ComputeWindow fills the opening, the end and the done flag, which
 * IsAvailable and ShowOnce read. It runs on waking and again when a secret training is claimed.
 * The claim is marked on the foal first and read back from there, so the foal holds the lasting
 * answer and this component a copy.
 */
#include "game/stable/training/SecretTrainingButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/training/FoalTrainingManager.h"

COMPONENT(SecretTrainingButton) {
  FIELDS(ActivityId, LockedContainer, LockedInfoLabel, LockedTimeLeftTitle, LockIcon,
         ActiveContainer, ExpiringTitle, CompleteIcon);
}

using Wendrel::Utils::DateTime;

namespace {

constexpr float DisplayStep = 1;

// A part that the layout leaves unset is skipped, here and in SetText.
void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

void SecretTrainingButton::Awake() {
  FoalTrainingManager::OnFoalTrainingStarted.Subscribe(this, [](TrainingActivity&) {});
  FoalTrainingManager::OnFoalTrainingFinished.Subscribe(this, [](TrainingActivity&) {});
  FoalTrainingManager::OnFoalTrainingClaimed.Subscribe(this,
                                                       &SecretTrainingButton::OnTrainingClaimed);
  // The window comes before the routine, so that the first drawing already has its dates.
  ComputeWindow();
  StartRoutine(Display());
}

void SecretTrainingButton::OnDestroy() {
  FoalTrainingManager::OnFoalTrainingStarted.Unsubscribe(this);
  FoalTrainingManager::OnFoalTrainingFinished.Unsubscribe(this);
  FoalTrainingManager::OnFoalTrainingClaimed.Unsubscribe(this);
}

void SecretTrainingButton::ComputeWindow() {
  const std::shared_ptr<Horse> foal = UserHorseManager::GetFoalIfExists();
  // Without a foal or its adult date the fields keep their former values, which at first means no
  // window.
  if (!foal || !foal->adultDate()) return;
  const DateTime adult = *foal->adultDate();
  if (ActivityId == FirstSecret) {
    const DateTime born = foal->bornDate().value_or(adult);
    // Opens halfway through the growth: born at 10:00 and adult at 14:00 gives 12:00. Without a
    // birth date, born equals adult and the window shrinks to that single instant.
    _secretActivityAvailable = born.AddSeconds((adult - born).TotalSeconds() / 2);
    _hasCompletedSecretActivity = foal->completedSecretTrainingOne();
  } else if (ActivityId == SecondSecret) {
    // A foal that is adult at 14:00 opens this one at 13:50.
    _secretActivityAvailable = adult.AddSeconds(-SecondSecretLeadSecs);
    _hasCompletedSecretActivity = foal->completedSecretTrainingTwo();
  } else {
    // Any other id gets no window here, so the button is not available through IsAvailable.
    return;
  }
  _secretActivityExpires = adult;
}

bool SecretTrainingButton::IsAvailable() const {
  if (_hasCompletedSecretActivity || !_secretActivityAvailable || !_secretActivityExpires) {
    return false;
  }
  const DateTime now = DateTime::Now();
  return *_secretActivityAvailable <= now && now <= *_secretActivityExpires;
}

bool SecretTrainingButton::TakesTaps() const {
  if (IsAvailable()) return true;
  // The lookup reads Instance without testing it, so the test has to be made here.
  const auto activity =
      FoalTrainingManager::Instance ? FoalTrainingManager::GetActivityFromId(ActivityId) : nullptr;
  return activity && activity->HasBegun();
}

Routine SecretTrainingButton::Display() {
  while (true) {
    ShowOnce();
    co_await Seconds(DisplayStep);
  }
}

void SecretTrainingButton::ShowOnce() {
  if (const Ref<Button> button = GetObject().Get<Button>()) button->SetInteractable(TakesTaps());
  // Being done goes before the clock; otherwise a finished training would show as open until its
  // window ends.
  if (_hasCompletedSecretActivity) {
    SetShown(LockedContainer, true);
    SetShown(ActiveContainer, false);
    SetText(LockedInfoLabel, "");
    SetShown(LockIcon, false);
    SetShown(CompleteIcon, true);
    SetText(LockedTimeLeftTitle, iLoc::T("COMPLETE"));
    return;
  }
  SetShown(LockIcon, true);
  SetShown(CompleteIcon, false);
  // Without a window the containers and texts stay as they were, but the icons and the button's
  // taps are already set.
  if (!_secretActivityAvailable || !_secretActivityExpires) return;
  const DateTime now = DateTime::Now();
  // Both comparisons are strict, so the exact moments of opening and expiry fall to the last
  // branch and agree with IsAvailable.
  if (now < *_secretActivityAvailable) {
    SetShown(LockedContainer, true);
    SetShown(ActiveContainer, false);
    SetText(LockedTimeLeftTitle, UITimeFormatter::GetString(*_secretActivityAvailable - now));
  } else if (now > *_secretActivityExpires) {
    SetShown(LockedContainer, true);
    SetShown(ActiveContainer, false);
    SetText(LockedTimeLeftTitle, iLoc::T("EXPIRED"));
  } else {
    SetShown(LockedContainer, false);
    SetShown(ActiveContainer, true);
    SetText(ExpiringTitle,
            iLoc::T("expiresInTime",
                    {"time", UITimeFormatter::GetString(*_secretActivityExpires - now)}));
  }
}

// The signal comes for whichever activity was claimed, so the flag is chosen by that activity's id
// and not by this button's. ComputeWindow then refreshes the button's own copy, and the next
// drawing shows it.
void SecretTrainingButton::OnTrainingClaimed(TrainingActivity& activity) {
  const std::shared_ptr<Horse> foal = UserHorseManager::GetFoalIfExists();
  if (!foal) return;
  if (activity.TrainingId == FirstSecret) {
    foal->SetCompletedSecretTrainingOne(true);
  } else if (activity.TrainingId == SecondSecret) {
    foal->SetCompletedSecretTrainingTwo(true);
  } else {
    return;
  }
  ComputeWindow();
}
