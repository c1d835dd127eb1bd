/*
 * Builds an activity from a row of the table and keeps its state, its end date and its saved form.
 * Start stores the date of the end, so the time left is read off the clock and goes on shrinking
 * while the game is closed. Complete attaches the rewards, and Unlock clears both date and
 * rewards.
 */
#include "game/stable/training/TrainingActivity.h"

#include <algorithm>

#include "game/data/Helpers.h"
#include "game/data/save/MainRecord.h"
#include "game/data/save/PersistentData.h"
#include "game/data/save/RecordUtils.h"

using Stallory::Storage::PersistentData;
using Wendrel::Utils::DateTime;

namespace {

using State = TrainingActivity::State;

// Must keep the order of State, whose value is the index: InProgress is 2. The names go into
// saves, and StateNamed turns an unknown one into Unlocked.
constexpr std::array<std::string_view, 4> StateNames = {"Unlocked", "Locked", "InProgress",
                                                        "Complete"};

std::string NameOf(State state) { return std::string(StateNames.at(static_cast<size_t>(state))); }

State StateNamed(std::string_view name) {
  const auto found = std::find(StateNames.begin(), StateNames.end(), name);
  return found == StateNames.end() ? State::Unlocked
                                   : static_cast<State>(found - StateNames.begin());
}

}  // namespace

// Needs all FieldCount columns, as at() throws on a shorter row.
TrainingActivity::TrainingActivity(const std::vector<std::string>& fields)
    : TrainingId(fields.at(0)),
      TrainingLocTitle(fields.at(1)),
      TrainingTimeSecs(Helpers::SafeInt(fields.at(2), 0)),
      TrainingRewardTotal(Helpers::SafeInt(fields.at(3), 0)),
      TrainingCostCash(Helpers::SafeInt(fields.at(4), 0)),
      TrainingCostPremium(Helpers::SafeInt(fields.at(5), 0)) {}

TimeSpan TrainingActivity::TimeUntilCompletion() const {
  return _completionDate ? *_completionDate - DateTime::Now() : TimeSpan();
}

// Without a date the time left is zero and counts as up, so an activity in progress that lost its
// date still completes.
bool TrainingActivity::TimeIsUp() const { return TimeUntilCompletion() <= TimeSpan(); }

void TrainingActivity::Unlock() {
  // Asked before the state changes. Just begun activities are saved, so opening a locked one
  // leaves the save as it is.
  if (HasBegun()) PersistentData::SetDirty(false);
  _state = State::Unlocked;
  _completionDate.reset();
  TrainingRewards.reset();
}

void TrainingActivity::Start() {
  _completionDate = DateTime::Now().AddSeconds(TrainingTimeSecs);
  _state = State::InProgress;
  PersistentData::SetDirty(false);
}

void TrainingActivity::Complete(const Rewards& rewards) {
  _state = State::Complete;
  TrainingRewards = rewards;
  PersistentData::SetDirty(false);
}

TrainingActivityRecord TrainingActivity::GenerateRecord() const {
  TrainingActivityRecord record{RecordUtils::Serialize(_completionDate), NameOf(_state)};
  if (TrainingRewards) record.rewards.emplace(TrainingRewards->begin(), TrainingRewards->end());
  return record;
}

void TrainingActivity::ReadRecord(const TrainingActivityRecord& record) {
  _state = StateNamed(RecordUtils::GetValueOrDefault(record.state, NameOf(_state)));
  _completionDate = RecordUtils::GetValueOrDefault(record.completionDate, _completionDate);
  TrainingRewards.reset();
  if (record.rewards) {
    Rewards& rewards = TrainingRewards.emplace();
    // Copes with a list of another length: two saved values are followed by 0 and 0, and values
    // past the fourth are ignored.
    std::copy_n(record.rewards->begin(), std::min(record.rewards->size(), rewards.size()),
                rewards.begin());
  }
}
