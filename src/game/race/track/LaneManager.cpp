/*
 * Looks up lanes by an index that starts at 0 and holds the pace factors that even out inner and
 * outer lanes. The factors are measured from the waypoints on the first GetLaneScale call and kept
 * from then on. Lookups that fail log an error and return null, whereas a factor that is not known
 * is simply 1.
 */
#include "game/race/track/LaneManager.h"

#include <glm/geometric.hpp>

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"

COMPONENT(LaneManager) { FIELDS(LaneDataList); }

void LaneManager::Awake() {
  // The first manager to wake keeps the place; a later one does not take it over.
  if (!Instance) Instance = this;
}

void LaneManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

Ref<LaneData> LaneManager::GetLaneDataFromNumber(int lane) const {
  if (lane >= 0 && lane < static_cast<int>(LaneDataList.size())) return LaneDataList[lane];
  // The message counts lanes from 1, so index 7 is reported as lane 8.
  Logger::Error("Not enough lanes defined, didn't find lane " + std::to_string(lane + 1));
  return nullptr;
}

// The pointer leads to the lane's own list, not a copy, so it is good only as long as that
// LaneData lives.
const std::vector<Ref<Object>>* LaneManager::GetLaneTransformsFromLaneNumber(int lane) const {
  if (const Ref<LaneData> data = GetLaneDataFromNumber(lane)) return &data->LaneTransforms;
  Logger::Error("No transforms in lane " + std::to_string(lane));
  return nullptr;
}

void LaneManager::SetHorseToLaneNumber(int lane, const Ref<Object>& horse) {
  const Ref<LaneData> data = GetLaneDataFromNumber(lane);
  if (!data || !horse) {
    Logger::Error("No lane data to add horse to!");
    return;
  }
  data->CurHorseInLane = horse;
}

// How long the stretch into this waypoint is compared with the average of the measured lanes:
// above 1 on a longer stretch, below 1 on a shorter one.
float LaneManager::GetLaneScale(int lane, int waypointIdx) const {
  if (!_isMeasured) MeasureLanes();
  if (lane < 0 || lane >= static_cast<int>(_laneScales.size())) return 1;
  const std::vector<float>& scales = _laneScales[lane];
  if (waypointIdx < 0 || waypointIdx >= static_cast<int>(scales.size())) return 1;
  return scales[waypointIdx];
}

void LaneManager::MeasureLanes() const {
  // Set even when nothing can be measured, so the work is done once. Waypoints moved or lanes
  // added later do not change the factors.
  _isMeasured = true;
  _laneScales.assign(LaneDataList.size(), {});
  // The stretches into each waypoint, lane by lane; a lane whose list has a gap or another length
  // than the first lane's keeps its own pace.
  std::vector<std::vector<float>> lengths(LaneDataList.size());
  size_t count = 0;
  // Index 0 is passed over, so it has no effect on the average and its factor stays 1. The first
  // filled lane after it sets the length that the others must match.
  for (size_t lane = 1; lane < LaneDataList.size(); ++lane) {
    const Ref<LaneData>& data = LaneDataList[lane];
    if (!data || data->LaneTransforms.empty()) continue;
    const std::vector<Ref<Object>>& points = data->LaneTransforms;
    if (count == 0) count = points.size();
    if (points.size() != count) continue;
    std::vector<float> stretches(count, 0);
    bool isWhole = true;
    for (size_t i = 0; i < count && isWhole; ++i) {
      // Adding count - 1 before the remainder steps back by one and wraps round: waypoint 0 is
      // measured from the last one, which closes the lap.
      const Ref<Object>& from = points[(i + count - 1) % count];
      const Ref<Object>& to = points[i];
      isWhole = from && to;
      if (isWhole) stretches[i] = glm::distance(from->Position(), to->Position());
    }
    if (isWhole) lengths[lane] = std::move(stretches);
  }
  for (size_t i = 0; i < count; ++i) {
    float sum = 0;
    int lanes = 0;
    for (const std::vector<float>& stretches : lengths) {
      if (stretches.empty()) continue;
      sum += stretches[i];
      ++lanes;
    }
    // Waypoints that lie on the same spot in every lane would give an average of 0 to divide by,
    // so their factor stays 1.
    if (lanes == 0 || sum <= 0) continue;
    const float middle = sum / static_cast<float>(lanes);
    for (size_t lane = 0; lane < lengths.size(); ++lane) {
      if (lengths[lane].empty()) continue;
      if (_laneScales[lane].empty()) _laneScales[lane].assign(count, 1);
      // For stretches of 10, 12 and 14 the average is 12, and the factors are about 0.83, 1 and
      // 1.17.
      _laneScales[lane][i] = lengths[lane][i] / middle;
    }
  }
}
