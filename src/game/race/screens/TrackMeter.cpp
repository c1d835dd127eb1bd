/*
 * Places a dot on a map by walking a path of child points. SetIsLongRace chooses the path by name,
 * and each UpdateTrackPosition looks that name up again under TrackPosition, leaving the dot alone
 * if there is no such child.
 */
#include "game/race/screens/TrackMeter.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Schema.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(TrackMeter) {
  FIELDS(Dot, TrackPosition, ShortTrack, animName, Longpath, RaceTypeLabel, ViewTypeLabel);
}

void TrackMeter::SetIsLongRace(bool isLongRace) {
  RaceTypeLabel->SetText(iLoc::T(isLongRace ? "raceLengthFull" : "raceLengthQuarterMile"));
  ViewTypeLabel->SetText(iLoc::T(isLongRace ? "viewBroadcast" : "viewStandard"));
  animName = isLongRace ? LONG_PATH : SHORT_PATH;
  Longpath->SetActive(isLongRace);
}

void TrackMeter::UpdateTrackPosition(float pct) {
  const Ref<Object> path = TrackPosition->Find(animName);
  if (!path) return;
  // PointAlong answers in the path's own space, hence the conversion before the dot is placed.
  Dot->SetPosition(path->ToWorld(PointAlong(*path, pct)));
}

void TrackMeter::SetViewLabel(std::string_view viewLabelText) {
  ViewTypeLabel->SetText(viewLabelText);
}

Vec3 TrackMeter::PointAlong(const Object& path, float pct) {
  std::vector<Vec3> points;
  for (const Ref<Object>& point : path.Children()) points.push_back(point->LocalPosition());
  if (points.empty()) return Vec3(0);
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
  // With points at 0, 30 and 40 on a line the total is 40; 0.875 leaves 35, the first stretch
  // takes 30, and the remaining 5 of 10 puts the dot at 35.
  float left = std::clamp(pct, 0.f, 1.f) * total;
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    // Two points in the same place give a length of 0, which must not be divided by.
    if (length > 0 && left <= length) return glm::mix(points[i - 1], points[i], left / length);
    left -= length;
  }
  // Reached with a single point, with no length at all, or when rounding leaves a trace over.
  return points.back();
}
