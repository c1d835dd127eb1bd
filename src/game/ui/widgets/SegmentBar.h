// A row of segments that shows a count, such as the crowns toward the crown box: the first few lit,
// the rest dim, and "3/10" beside them when there is a label for it.
#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class SegmentBar : public Component {
 public:
  static void Describe(Schema<SegmentBar>& schema);

  static constexpr float DefaultEmptyAlpha = 0.2f;
  static constexpr float DefaultActiveAlpha = 1;

  // More segments than there are light them all, with an error in the log.
  void SetActiveSegments(int activeSegments, bool animateSegments);
  // The first dim segment, or the last one when all are lit; a crown flies to it.
  Ref<Object> GetNextInactiveSegment() const;

  std::vector<Ref<Sprite>> Segments;
  Ref<Label> SegmentStatusLabel;
  float _emptyAlpha = DefaultEmptyAlpha;
  float _activeAlpha = DefaultActiveAlpha;
};
