// The race scene's lanes, numbered 1 to 6: entry 0 of the list is never read.
#pragma once

#include <vector>

#include "game/Engine.h"
#include "game/race/track/LaneData.h"

class LaneManager : public Component {
 public:
  static void Describe(Schema<LaneManager>& schema);

  static constexpr int LANE_COUNT = 6;
  static inline Ref<LaneManager> Instance;

  Ref<LaneData> GetLaneDataFromNumber(int lane) const;
  // Empty, with an error logged, when there is no such lane.
  const std::vector<Ref<Object>>* GetLaneTransformsFromLaneNumber(int lane) const;
  void SetHorseToLaneNumber(int lane, const Ref<Object>& horse);
  // How much longer the stretch of a lane into its waypoint of that index is than the same stretch
  // along the middle of the track: 1 on the straights, more than 1 on the turns of the outer lanes.
  // A horse covers its stretch in the time that the middle of the track would take, so that horses
  // abreast stay abreast round a turn and no lane is shorter than another. 1 where the lanes' lists
  // don't match, waypoint for waypoint.
  float GetLaneScale(int lane, int waypointIdx) const;

  std::vector<Ref<LaneData>> LaneDataList;

 private:
  void Awake() override;
  void OnDestroy() override;
  void MeasureLanes() const;

  // By lane, then by waypoint index; made on the first question, since the waypoints don't move.
  mutable std::vector<std::vector<float>> _laneScales;
  mutable bool _isMeasured = false;
};
