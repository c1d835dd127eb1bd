// Builds a lane's waypoint list from the lane object's numbered waypoint children: the start, then
// the four runs of the oval in running order. The scene keeps the LaneData it adds.
#pragma once

#include <string>
#include <vector>

#include "game/Engine.h"

class LaneDataCreator : public Component {
 public:
  static void Describe(Schema<LaneDataCreator>& schema);

  static constexpr int LANE_SLOTS = 283;
  // The waypoints after which a hack lane leaves an empty slot.
  static constexpr int HACK_GAPS_AFTER[] = {74, 169, 434, 339};
  // The finish spot lies this many waypoints before the first turn.
  static constexpr int FINISH_BEFORE_TURN = 3;

  void CreateLane();
  void PopulateLanes();
  // The waypoint numbers in running order, an empty slot as -1.
  std::vector<int> WaypointNumbers() const;

  std::string prefix;
  int TURN_1A_START = 65;
  int TURN_1A_END = 135;
  int TURN_1B_START = 229;
  int TURN_1B_END = 160;
  int TURN_2A_START = 428;
  int TURN_2A_END = 497;
  int TURN_2B_START = 403;
  int TURN_2B_END = 333;
  int START_POS = 332;
  bool isHackLane = false;
};
