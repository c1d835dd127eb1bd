/*
 * Adds time, signals and the effect on the foal to what FoalTrainer does. Beginning an activity
 * starts it, tells the listeners, sets a watch on it and schedules a notification. When its time
 * is up, the watch completes it, which fixes the rewards; a later claim adds them to the foal and
 * opens the activity again. The static lookups use Instance without testing it, so WDAwake must
 * have run before they are called.
 */
#include "game/stable/training/FoalTrainingManager.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/PersistentData.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/NotificationManager.h"

PLAIN_COMPONENT(FoalTrainingManager);

namespace {

using State = TrainingActivity::State;

// An activity can stay in progress for about this long after its time is up.
constexpr float SecondsBetweenChecks = 0.75f;

}  // namespace

void FoalTrainingManager::WDAwake() {
  Instance = this;
  _foalTrainer.LoadActivityData();
}

void FoalTrainingManager::BeginTrainingActivity(TrainingActivity& activity) {
  _foalTrainer.StartTraining(activity);
  // Raised after the trainer has locked the other activities, so listeners find the new states in
  // place.
  OnFoalTrainingStarted.Raise(activity);
  MonitorInProgressActivity();
  NotificationManager::ScheduleLocalNotification(
      iLoc::T("foalTrainCompleteNotif",
              {"training", iLoc::T(activity.TrainingLocTitle).ToString()}),
      activity.TrainingTimeSecs, NotificationTypes::FOAL_TRAINING, true);
}

void FoalTrainingManager::MarkActivityCompleted(TrainingActivity& activity) {
  _foalTrainer.CompleteTraining(activity);
  OnFoalTrainingFinished.Raise(activity);
}

void FoalTrainingManager::ClaimRewards(TrainingActivity& activity) {
  if (activity.TrainingState() != State::Complete) return;
  if (const auto foal = UserHorseManager::GetFoalIfExists()) {
    // A complete activity restored from a record without rewards pays zeros.
    const auto rewards = activity.TrainingRewards.value_or(TrainingActivity::Rewards{});
    Horse::Attributes trained = foal->attributes();
    for (size_t i = 0; i < trained.size(); ++i) {
      // Rewards are dealt in whole points, so 9.5 + 1 would pass a maximum of 10 and is cut to 10.
      // A negative reward counts as 0.
      trained[i] = std::min(trained[i] + std::max(rewards[i], 0.0f), foal->maxAttributes()[i]);
    }
    foal->SetAttributes(trained);
  } else {
    Logger::Error("Completing a training activity with no foal!!!");
  }
  // Unlocking clears the activity's rewards, so it comes after they are paid. It happens without a
  // foal as well, or the activity would stay complete.
  _foalTrainer.UnlockTraining(activity);
  OnFoalTrainingClaimed.Raise(activity);
}

void FoalTrainingManager::InstantFinish(TrainingActivity& activity) {
  if (const auto foal = UserHorseManager::GetFoalIfExists()) {
    foal->SetAttributes(foal->maxAttributes());
    foal->didInstantFinishFoal = true;
  } else {
    Logger::Error("Completing a speed up activity with no foal!!!");
  }
  OnFoalTrainingFinished.Raise(activity);
  OnFoalTrainingClaimed.Raise(activity);
  _foalTrainer.CompleteTraining(activity);
}

void FoalTrainingManager::UnlockAll() { _foalTrainer.UnlockAll(); }

void FoalTrainingManager::ReduceAdultTime(Horse& foal, int secs) {
  if (!foal.adultDate()) return;
  // The cast comes before the minus sign, because negating the smallest int would overflow.
  foal.SetAdultDate(foal.adultDate()->AddSeconds(-static_cast<double>(secs)));
  Stallory::Storage::PersistentData::SetDirty(false);
}

std::shared_ptr<TrainingActivity> FoalTrainingManager::GetActivityFromId(std::string_view id) {
  return Instance->_foalTrainer.GetActivityFromId(id);
}

std::shared_ptr<TrainingActivity> FoalTrainingManager::GetInProgressTrainingActivity() {
  return Instance->_foalTrainer.GetInProgressTrainingActivity();
}

bool FoalTrainingManager::HasCompleteActivity() {
  return Instance->_foalTrainer.HasCompleteActivity();
}

void FoalTrainingManager::WriteRecord(MainRecord& mainRecord) {
  _foalTrainer.WriteRecord(mainRecord);
}

void FoalTrainingManager::ReadRecord(const MainRecord& mainRecord) {
  _foalTrainer.ReadRecord(mainRecord);
  // Completing an activity changes the save, so the watch waits until the reading is over.
  CallLater(0, [this] { MonitorInProgressActivity(); });
}

// Both beginning an activity and reading a record lead here, so the former watch is stopped first
// and no two run at once.
void FoalTrainingManager::MonitorInProgressActivity() {
  _activityWatcher.Stop();
  if (const auto activity = _foalTrainer.GetInProgressTrainingActivity()) {
    _activityWatcher = StartRoutine(Watch(activity));
  }
}

// Tests the time before its first wait, so an activity whose date passed while the game was closed
// need not wait out a step. The shared pointer keeps the activity alive between steps, and the
// loop also ends when something else changes the state.
Routine FoalTrainingManager::Watch(std::shared_ptr<TrainingActivity> activity) {
  while (activity->TrainingState() == State::InProgress) {
    if (activity->TimeIsUp()) {
      MarkActivityCompleted(*activity);
      co_return;
    }
    co_await Seconds(SecondsBetweenChecks);
  }
}
