// One way to train a foal: a line of the training table, and how far the player is with it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/core/DateTime.h"

struct TrainingActivityRecord;

class TrainingActivity {
 public:
  enum class State {
    Unlocked,
    Locked,  // Another one is running.
    InProgress,
    Complete,  // Its rewards wait to be claimed.
  };
  // The points for Speed, Acceleration, Stamina and Finish.
  using Rewards = std::array<float, 4>;

  static constexpr size_t FieldCount = 6;

  explicit TrainingActivity(const std::vector<std::string>& fields);

  State TrainingState() const { return _state; }
  // In progress or complete: the states that are saved.
  bool HasBegun() const { return _state == State::InProgress || _state == State::Complete; }
  const std::optional<Wendrel::Utils::DateTime>& CompletionDate() const { return _completionDate; }
  // Zero without a date.
  TimeSpan TimeUntilCompletion() const;
  bool TimeIsUp() const;

  std::string TrainingId;
  std::string TrainingLocTitle;
  int TrainingTimeSecs;
  int TrainingRewardTotal;
  int TrainingCostCash;
  int TrainingCostPremium;
  std::optional<Rewards> TrainingRewards;

 private:
  // The states depend on each other, so the trainer alone changes them.
  friend class FoalTrainer;

  void Lock() { _state = State::Locked; }
  void Unlock();
  void Start();
  void Complete(const Rewards& rewards);
  TrainingActivityRecord GenerateRecord() const;
  void ReadRecord(const TrainingActivityRecord& record);

  State _state = State::Unlocked;
  std::optional<Wendrel::Utils::DateTime> _completionDate;
};
