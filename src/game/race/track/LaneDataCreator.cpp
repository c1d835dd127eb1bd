/*
 * WaypointNumbers lays out the lap as plain numbers, and PopulateLanes turns them into child
 * objects found by prefix and number. Keeping the order apart from the scene lookup means it can
 * be read without any waypoints present.
 */
#include "game/race/track/LaneDataCreator.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "game/race/track/LaneData.h"

COMPONENT(LaneDataCreator) {
  FIELDS(prefix, TURN_1A_START, TURN_1A_END, TURN_1B_START, TURN_1B_END, TURN_2A_START, TURN_2A_END,
         TURN_2B_START, TURN_2B_END, START_POS, isHackLane);
  HANDLERS(CreateLane, PopulateLanes);
}

namespace {

// Both ends are included and direction must point from one to the other: 65 to 135 upwards gives
// 71 numbers, 229 to 160 downwards gives 70.
void AppendRun(std::vector<int>& numbers, int from, int to, int direction, bool isHackLane) {
  for (int n = from; direction > 0 ? n <= to : n >= to; n += direction) {
    numbers.push_back(n);
    if (isHackLane && std::ranges::find(LaneDataCreator::HACK_GAPS_AFTER, n) !=
                          std::end(LaneDataCreator::HACK_GAPS_AFTER)) {
      numbers.push_back(-1);
    }
  }
}

}  // namespace

std::vector<int> LaneDataCreator::WaypointNumbers() const {
  // With the default fields this makes 1 + 71 + 70 + 70 + 71 = 283 slots, which is LANE_SLOTS; a
  // hack lane's four gaps bring it to 287.
  std::vector<int> numbers{START_POS};
  AppendRun(numbers, TURN_1A_START, TURN_1A_END, 1, isHackLane);
  AppendRun(numbers, TURN_1B_START, TURN_1B_END, -1, isHackLane);
  AppendRun(numbers, TURN_2A_START, TURN_2A_END, 1, isHackLane);
  AppendRun(numbers, TURN_2B_START, TURN_2B_END, -1, isHackLane);
  return numbers;
}

void LaneDataCreator::CreateLane() { PopulateLanes(); }

void LaneDataCreator::PopulateLanes() {
  const Ref<LaneData> lane = GetObject().GetOrAdd<LaneData>();
  // Cleared first, so running it again rebuilds the list of an existing LaneData and does not
  // append a second lap.
  lane->LaneTransforms.clear();
  for (const int number : WaypointNumbers()) {
    lane->LaneTransforms.push_back(number < 0 ? nullptr
                                              : GetObject().Find(prefix + std::to_string(number)));
  }
  // With the default first turn at 65 the finish spot is waypoint 62.
  lane->FINISH_SPOT = GetObject().Find(prefix + std::to_string(TURN_1A_START - FINISH_BEFORE_TURN));
}
