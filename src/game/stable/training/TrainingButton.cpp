/*
 * Draws one training activity as a button and keeps it in step with the training signals.
 * Initialize finds the activity by its id and shows its present state; from then on the signals
 * choose the picture, whether they concern this activity or another one that locks or frees it.
 * _curState is the state on show, kept apart from the activity's own, and both the signal handlers
 * and the countdown go by it.
 */
#include "game/stable/training/TrainingButton.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/training/FoalTrainingManager.h"
#include "game/stable/upgrades/EconomyUtils.h"

COMPONENT(TrainingButton) {
  FIELDS(Id, Title, TimeCost, ClaimLabel, SpeedUpLabel, SpeedUpCostLabel, TimeRemainingLabel,
         ClaimButton, TapToBeginContainer, InProgressContainer, InProgressBacking, Icon,
         InProgressFill);
}

namespace {

using State = TrainingActivity::State;

// The activity that grows the foal at once has no duration to show.
constexpr std::string_view InstantActivity = "training08";
constexpr float CountdownStep = 1;

void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

// Growing up at once takes no time, so it shows none.
std::string DurationText(const TrainingActivity& activity) {
  return activity.TrainingId == InstantActivity
             ? std::string("N/A")
             : UITimeFormatter::GetString(activity.TrainingTimeSecs);
}

}  // namespace

void TrainingButton::Awake() {
  FoalTrainingManager::OnFoalTrainingClaimed.Subscribe(this, &TrainingButton::OnTrainingClaimed);
  FoalTrainingManager::OnFoalTrainingStarted.Subscribe(this, &TrainingButton::OnTrainingStarted);
  FoalTrainingManager::OnFoalTrainingFinished.Subscribe(this, &TrainingButton::OnTrainingFinished);
  Initialize();
}

// The signals are static and outlive the button, so it has to take itself off them.
void TrainingButton::OnDestroy() {
  FoalTrainingManager::OnFoalTrainingClaimed.Unsubscribe(this);
  FoalTrainingManager::OnFoalTrainingStarted.Unsubscribe(this);
  FoalTrainingManager::OnFoalTrainingFinished.Unsubscribe(this);
}

void TrainingButton::Initialize() {
  // Without a manager the lookup would read an unset Instance; the button is then treated like one
  // with an unknown id.
  _activity = FoalTrainingManager::Instance ? FoalTrainingManager::GetActivityFromId(Id) : nullptr;
  // The icon's sprite has the same name as the activity. If the atlas lacks it, the icon keeps
  // what the layout gave it.
  if (Icon && SpriteAtlas::Find(Id)) Icon->SetSprite(Id);
  if (!_activity) {
    Logger::Error("Error, no training activity for button " + GetObject().Name());
    // The hidden button is still subscribed, which is why the signal handlers test _activity
    // before using it.
    GetObject().SetActive(false);
    return;
  }
  ShowState(_activity->TrainingState());
}

void TrainingButton::ShowState(State state) {
  switch (state) {
    case State::Locked:
      return ShowLocked();
    case State::Complete:
      return ShowComplete();
    case State::InProgress:
      return ShowInProgress();
    default:
      return ShowUnlocked();
  }
}

void TrainingButton::ShowUnlocked() {
  _curState = State::Unlocked;
  SetText(Title, iLoc::T(_activity->TrainingLocTitle));
  SetText(TimeCost, DurationText(*_activity));
  SetShown(InProgressContainer, false);
  SetShown(ClaimButton, false);
  SetShown(TapToBeginContainer, true);
}

// Differs from the unlocked look by its title alone; the duration and the begin container stay on
// show.
void TrainingButton::ShowLocked() {
  _curState = State::Locked;
  SetText(Title, iLoc::T("LOCKED"));
  SetText(TimeCost, DurationText(*_activity));
  SetShown(InProgressContainer, false);
  SetShown(ClaimButton, false);
  SetShown(TapToBeginContainer, true);
}

void TrainingButton::ShowInProgress() {
  // Set before the countdown starts, because CountDown loops only while this state is on show.
  _curState = State::InProgress;
  SetText(Title, "");
  SetText(TimeCost, "");
  SetText(SpeedUpLabel, iLoc::T("lblSpeedUp"));
  SetShown(InProgressBacking, true);
  SetShown(InProgressContainer, true);
  SetShown(ClaimButton, false);
  SetShown(TapToBeginContainer, false);
  // An older countdown may still be waiting between two steps and would find the state in progress
  // again, so without the stop two could run.
  _countdown.Stop();
  _countdown = StartRoutine(CountDown());
}

void TrainingButton::ShowComplete() {
  _curState = State::Complete;
  SetText(Title, iLoc::T("COMPLETE"));
  SetText(TimeCost, "");
  SetShown(ClaimButton, true);
  SetText(ClaimLabel, iLoc::T("TAP TO CLAIM").ToString() + "!");
  SetShown(InProgressContainer, false);
  SetShown(TapToBeginContainer, false);
}

Routine TrainingButton::CountDown() {
  // A copy of the pointer keeps the activity alive while the routine waits.
  const std::shared_ptr<TrainingActivity> activity = _activity;
  const auto duration = static_cast<float>(activity->TrainingTimeSecs);
  // Once another state is shown, the loop ends at its next step, so the other Show methods need
  // not stop it.
  while (_curState == State::InProgress) {
    const TimeSpan left = activity->TimeUntilCompletion();
    SetText(TimeRemainingLabel, UITimeFormatter::GetString(left));
    // The price depends on the time left, so it is worked out anew at each step.
    SetText(SpeedUpCostLabel,
            std::to_string(Utils::EconomyUtils::GetPremiumCostFromTimeSpan(left)));
    if (InProgressFill) {
      // The bar drains with the time: full at 1 with the whole duration left, and at EmptiestFill
      // with none.
      InProgressFill->SetFillAmount(WDUtils::MapRange(static_cast<float>(left.TotalSeconds()), 0,
                                                      duration, EmptiestFill, 1, true));
    }
    co_await Seconds(CountdownStep);
  }
}

// Activities are compared by address, which works because the trainer hands out the same shared
// objects everywhere. A button that shows a complete activity is not locked, so its rewards can
// still be claimed.
void TrainingButton::OnTrainingStarted(TrainingActivity& activity) {
  if (!_activity) return;
  if (&activity == _activity.get()) {
    ShowInProgress();
  } else if (_curState == State::Unlocked) {
    ShowLocked();
  }
}

// Follows FoalTrainer::UpdateLocks: locked buttons open as soon as the running activity finishes,
// without waiting for its claim.
void TrainingButton::OnTrainingFinished(TrainingActivity& activity) {
  if (!_activity) return;
  if (&activity == _activity.get()) {
    ShowComplete();
  } else if (_curState == State::Locked) {
    ShowUnlocked();
  }
}

// The other buttons were already freed at the finish, so a claim changes just the button of the
// claimed activity.
void TrainingButton::OnTrainingClaimed(TrainingActivity& activity) {
  if (_activity && &activity == _activity.get()) ShowUnlocked();
}
