#include "game/race/track/LaneManager.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"

COMPONENT(LaneManager) { FIELDS(LaneDataList); }

void LaneManager::Awake() {
  if (!Instance) Instance = this;
}

void LaneManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

Ref<LaneData> LaneManager::GetLaneDataFromNumber(int lane) const {
  if (lane >= 0 && lane < static_cast<int>(LaneDataList.size())) return LaneDataList[lane];
  Logger::Error("Not enough lanes defined, didn't find lane " + std::to_string(lane + 1));
  return nullptr;
}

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
