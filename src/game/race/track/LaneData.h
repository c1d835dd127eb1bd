// One lane of the race track: its waypoints in running order, one closed lap of the oval, its point
// on the finish line and the horse that runs in it.
#pragma once

#include <vector>

#include "game/Engine.h"

class LaneData : public Component {
 public:
  static void Describe(Schema<LaneData>& schema);

  // From the lane's point on the finish line to its horse; 1 when the lane has no horse.
  float GetDistanceToFinishFromCurHorse() const;

  Ref<Object> FINISH_SPOT;
  // May hold empty slots, which a horse passes over.
  std::vector<Ref<Object>> LaneTransforms;
  Ref<Object> CurHorseInLane;
};
