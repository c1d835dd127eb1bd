// The small map of the course on the gameplay HUD: a dot that follows the player's progress along
// the home straight or the whole oval, with captions for the race's length and the camera's view.
// Each path is a child of `TrackPosition`, named as the clip it stands for, whose children are the
// path's points in order; the dot goes the same share of the path's length as of the race.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "game/Engine.h"

class TrackMeter : public Component {
 public:
  static void Describe(Schema<TrackMeter>& schema);

  static constexpr std::string_view SHORT_PATH = "DotShortTrack";
  static constexpr std::string_view LONG_PATH = "DotLongTrack";

  void SetIsLongRace(bool isLongRace);
  // From 0 at the gate to 1 at the line; the dot holds there.
  void UpdateTrackPosition(float pct);
  void SetViewLabel(std::string_view viewLabelText);

  // Where a path puts the dot, in the path's space; the path's start when it has no length.
  static Vec3 PointAlong(const Object& path, float pct);

  Ref<Object> Dot;
  Ref<Object> TrackPosition;
  Ref<Object> ShortTrack;
  std::string animName{SHORT_PATH};
  Ref<Object> Longpath;
  Ref<Label> RaceTypeLabel;
  Ref<Label> ViewTypeLabel;
};
