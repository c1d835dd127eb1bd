/*
 * The trigger finds the horse above a collider and passes it to OnHorseCrossed, which counts its
 * passes and decides whether the race ends, the line is to be armed or nothing happens. FinishRace
 * then runs once, telling the listeners, the horses, the mission and the race flow in that order.
 * isActive says whether a crossing may win, and isRaceOver closes the race for good.
 */
#include "game/race/track/FinishLine.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/data/career/Mission.h"
#include "game/data/player/UserDataManager.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/race/horses/HorseManager.h"
#include "game/race/track/StalloryLine.h"

COMPONENT(FinishLine) {
  FIELDS(isActive, isRaceOver);
  HANDLERS(Activate, Deactivate);
}

void FinishLine::Awake() { Instance = this; }

void FinishLine::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Without a manager or a mission the race counts as a short one, and one pass is enough.
int FinishLine::PassesToFinish() {
  const auto* manager = UserDataManager::Instance.Get();
  const bool isFull = manager && manager->activeMission &&
                      manager->activeMission->length == RaceType::RaceLength::FULL;
  return isFull ? 2 : 1;
}

int FinishLine::PassesOf(const HorseController& horse) const {
  const auto found =
      std::ranges::find_if(_passes, [&](const auto& entry) { return entry.first.Get() == &horse; });
  return found == _passes.end() ? 0 : found->second;
}

void FinishLine::OnTriggerEnter(Collider& other) {
  if (const Ref<HorseController> horse = other.GetObject().GetInParents<HorseController>()) {
    OnHorseCrossed(*horse);
  }
}

void FinishLine::OnHorseCrossed(HorseController& horse) {
  auto found =
      std::ranges::find_if(_passes, [&](const auto& entry) { return entry.first.Get() == &horse; });
  if (found == _passes.end()) {
    // Adding an entry can move the vector's storage and invalidate iterators, so found is taken
    // afresh from the end.
    _passes.emplace_back(&horse, 0);
    found = std::prev(_passes.end());
  }
  // Passes count even while the line is disarmed; otherwise a full race's first lap would be lost.
  const int passes = ++found->second;
  // This needs its own flag, because a delayed Activate may set isActive again after the finish.
  if (isRaceOver) return;
  // Laps are counted: a horse still on its first lap of a full race never wins it, however long
  // after the player's horse it comes by.
  if (isActive && passes >= PassesToFinish()) {
    FinishRace(horse);
  } else if (horse.IS_USER_HORSE) {
    // In a full race the player's first pass makes 1 of 2, so the line arms 3 seconds later.
    // Another horse's early pass is only counted.
    CallLater(REARM_DELAY, "Activate");
  }
}

void FinishLine::FinishRace(HorseController& winningHorseController) {
  // Both flags change before any other code is called, so a crossing during the calls below cannot
  // finish the race a second time.
  isActive = false;
  isRaceOver = true;
  const std::shared_ptr<Horse> winner = winningHorseController.GetHorse();
  RaiseFirstHorseAcrossFinishLine(winner);
  if (HorseManager::Instance) HorseManager::Instance->SetAllHorsesDone();
  if (UserDataManager::Instance && UserDataManager::Instance->activeMission) {
    // The mission is completed only by the player's win, and this is recorded before the results
    // are finalised.
    UserDataManager::Instance->activeMission->isCompleted = winningHorseController.IS_USER_HORSE;
  }
  if (HorseManager::Instance) HorseManager::Instance->FinalizeRaceResults(winner);
  if (InGameFlowManager::Instance) {
    InGameFlowManager::Instance->SetState(InGameFlowManager::FlowState::RaceEnd);
  }
}

void FinishLine::RaiseFirstHorseAcrossFinishLine(const std::shared_ptr<Horse>& winner) {
  OnFinishLineCrossed.Raise(winner);
}

void FinishLine::Activate() {
  isActive = true;
  if (StalloryLine::Instance) StalloryLine::Instance->Activate();
}

void FinishLine::Deactivate() {
  isActive = false;
  if (StalloryLine::Instance) StalloryLine::Instance->Deactivate();
}
