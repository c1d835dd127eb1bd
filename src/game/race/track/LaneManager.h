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

  std::vector<Ref<LaneData>> LaneDataList;

 private:
  void Awake() override;
  void OnDestroy() override;
};
