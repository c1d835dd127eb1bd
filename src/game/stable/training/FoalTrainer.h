// Holds the training activities, lets one run at a time, and deals out the points that it earns.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/stable/training/TrainingActivity.h"

struct MainRecord;

class FoalTrainer {
 public:
  // Without a text, the game's own table.
  void LoadActivityData(std::string_view testStr = {});

  void UpdateLocks();
  void UnlockAll();
  void StartTraining(TrainingActivity& activity);
  void CompleteTraining(TrainingActivity& activity);
  void UnlockTraining(TrainingActivity& activity);
  // A point at a time, round the foal's attributes that have room. What fits nowhere is dropped.
  static TrainingActivity::Rewards DistributeTrainingRewardsFromBase(int amount);

  std::shared_ptr<TrainingActivity> GetActivityFromId(std::string_view id) const;
  std::shared_ptr<TrainingActivity> GetInProgressTrainingActivity() const;
  bool HasCompleteActivity() const;

  void WriteRecord(MainRecord& mainRecord) const;
  void ReadRecord(const MainRecord& mainRecord);

  std::vector<std::shared_ptr<TrainingActivity>> TrainingActivities;  // In the table's order.

 private:
  std::shared_ptr<TrainingActivity> FirstIn(TrainingActivity::State state) const;
};
