/*
 * Loads the training table into one shared list and moves its activities between their states.
 * Starting, completing or unlocking one ends with UpdateLocks, which derives the locks of the rest
 * from whether an activity is in progress. Completing also rolls the reward and fits it to the
 * room that the foal has left. A save holds just the begun activities, matched by id, so the table
 * must be loaded before a record is read.
 */
#include "game/stable/training/FoalTrainer.h"

#include <algorithm>

#include "game/data/player/UserHorseManager.h"
#include "game/data/save/MainRecord.h"
#include "game/data/static/GameData.h"
#include "game/data/static/TextTable.h"
#include "game/foundation/core/Logger.h"

using State = TrainingActivity::State;

void FoalTrainer::LoadActivityData(std::string_view testStr) {
  const std::string text(testStr.empty() ? GameData::GetTrainingActivityData() : testStr);
  for (const TextTable::Row& row :
       TextTable::Rows("TRAINING_ACTIVITY_DATA", text, TrainingActivity::FieldCount,
                       TextTable::Separator, TextTable::EmptyLines::AreSkipped)) {
    const TrainingActivity activity(row);
    // A repeated id overwrites the earlier object in place, so its position in the list and the
    // pointers to it stay valid.
    if (const auto earlier = GetActivityFromId(activity.TrainingId)) {
      *earlier = activity;
    } else {
      TrainingActivities.push_back(std::make_shared<TrainingActivity>(activity));
    }
  }
}

// A complete activity does not count as busy, so the others open again while its rewards wait to
// be claimed.
void FoalTrainer::UpdateLocks() {
  const bool isBusy = GetInProgressTrainingActivity() != nullptr;
  for (const auto& activity : TrainingActivities) {
    if (isBusy && activity->TrainingState() == State::Unlocked) activity->Lock();
    if (!isBusy && activity->TrainingState() == State::Locked) activity->Unlock();
  }
}

// Begun activities are reset too and lose their date and unclaimed rewards.
void FoalTrainer::UnlockAll() {
  for (const auto& activity : TrainingActivities) activity->Unlock();
}

void FoalTrainer::StartTraining(TrainingActivity& activity) {
  activity.Start();
  UpdateLocks();
}

void FoalTrainer::CompleteTraining(TrainingActivity& activity) {
  const int luck = Random::Range(-1, 2);
  // The sum is made in 64 bits so that a huge total cannot overflow, and the clamp keeps a total
  // of 0 with a luck of -1 from going negative.
  const auto total =
      std::clamp<int64_t>(int64_t{activity.TrainingRewardTotal} + luck, 0, INT32_MAX);
  activity.Complete(DistributeTrainingRewardsFromBase(static_cast<int>(total)));
  UpdateLocks();
}

void FoalTrainer::UnlockTraining(TrainingActivity& activity) {
  activity.Unlock();
  UpdateLocks();
}

// With 5 points and room for 1, 3, 0 and 2, the first pass gives 1, 1, 0, 1 and the second brings
// it to 1, 2, 0, 2. A pass that gives nothing ends the loop. Without a foal the rewards are all
// zero.
TrainingActivity::Rewards FoalTrainer::DistributeTrainingRewardsFromBase(int amount) {
  TrainingActivity::Rewards rewards{};
  const auto foal = UserHorseManager::GetFoalIfExists();
  for (bool hadRoom = foal != nullptr; hadRoom;) {
    hadRoom = false;
    for (size_t i = 0; i < rewards.size() && amount > 0; ++i) {
      if (foal->attributes()[i] + rewards[i] >= foal->maxAttributes()[i]) continue;
      ++rewards[i];
      --amount;
      hadRoom = true;
    }
  }
  return rewards;
}

std::shared_ptr<TrainingActivity> FoalTrainer::GetActivityFromId(std::string_view id) const {
  for (const auto& activity : TrainingActivities) {
    if (activity->TrainingId == id) return activity;
  }
  return nullptr;
}

std::shared_ptr<TrainingActivity> FoalTrainer::FirstIn(State state) const {
  for (const auto& activity : TrainingActivities) {
    if (activity->TrainingState() == state) return activity;
  }
  return nullptr;
}

std::shared_ptr<TrainingActivity> FoalTrainer::GetInProgressTrainingActivity() const {
  return FirstIn(State::InProgress);
}

bool FoalTrainer::HasCompleteActivity() const { return FirstIn(State::Complete) != nullptr; }

void FoalTrainer::WriteRecord(MainRecord& mainRecord) const {
  // Both emplace calls discard what the record held, so an activity that is no longer begun drops
  // out of the save.
  auto& saved = mainRecord.trainingManager.emplace().inProgressTraining.emplace();
  for (const auto& activity : TrainingActivities) {
    if (activity->HasBegun()) saved[activity->TrainingId] = activity->GenerateRecord();
  }
}

void FoalTrainer::ReadRecord(const MainRecord& mainRecord) {
  const auto& record = mainRecord.trainingManager;
  if (!record || !record->inProgressTraining) return;
  for (const auto& [id, saved] : *record->inProgressTraining) {
    if (const auto activity = GetActivityFromId(id)) {
      // Locks are not saved, so UpdateLocks works them out again from the states restored here.
      activity->ReadRecord(saved);
    } else {
      Logger::Error("Oh No!  We loaded in an activity that isn't in our data: " + id);
    }
    UpdateLocks();
  }
}
