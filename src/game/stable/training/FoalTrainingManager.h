// Trains the player's foal: starts an activity, completes it when its time is up, and adds its
// points to the foal when they are claimed.
#pragma once

#include <memory>
#include <string_view>

#include "game/Engine.h"
#include "game/data/save/RecordWriter.h"
#include "game/foundation/core/WDBehaviour.h"
#include "game/stable/training/FoalTrainer.h"

class Horse;

class FoalTrainingManager : public WDBehaviour, public RecordWriter {
 public:
  static inline Ref<FoalTrainingManager> Instance;
  static inline Signal<TrainingActivity&> OnFoalTrainingStarted;
  static inline Signal<TrainingActivity&> OnFoalTrainingFinished;
  static inline Signal<TrainingActivity&> OnFoalTrainingClaimed;

  void BeginTrainingActivity(TrainingActivity& activity);
  void MarkActivityCompleted(TrainingActivity& activity);
  // Does nothing unless the activity is complete.
  void ClaimRewards(TrainingActivity& activity);
  // Raises every attribute of the foal to its maximum.
  void InstantFinish(TrainingActivity& activity);
  void UnlockAll();
  void ReduceAdultTime(Horse& foal, int secs);

  static std::shared_ptr<TrainingActivity> GetActivityFromId(std::string_view id);
  static std::shared_ptr<TrainingActivity> GetInProgressTrainingActivity();
  static bool HasCompleteActivity();

  void WriteRecord(MainRecord& mainRecord) override;
  void ReadRecord(const MainRecord& mainRecord) override;

 private:
  void WDAwake() override;

  void MonitorInProgressActivity();
  Routine Watch(std::shared_ptr<TrainingActivity> activity);

  FoalTrainer _foalTrainer;
  RoutineHandle _activityWatcher;
};
