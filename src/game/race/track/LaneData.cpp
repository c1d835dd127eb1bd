/*
 * Measures the straight line from finish spot to horse, not the way along the lane, and returns 1
 * if either is missing.
 */
#include "game/race/track/LaneData.h"

#include "engine/scene/Schema.h"

COMPONENT(LaneData) {
  FIELDS(FINISH_SPOT);
  OPTIONAL_FIELDS(CurHorseInLane);
  FIELDS(LaneTransforms);
}

float LaneData::GetDistanceToFinishFromCurHorse() const {
  if (!CurHorseInLane || !FINISH_SPOT) return 1;
  return glm::distance(FINISH_SPOT->Position(), CurHorseInLane->Position());
}
