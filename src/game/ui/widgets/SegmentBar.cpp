/*
 * Lights the first segments of the row by alpha alone and keeps no count of its own.
 * GetNextInactiveSegment therefore reads the alphas that SetActiveSegments has set.
 */
#include "game/ui/widgets/SegmentBar.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UIUtils.h"

COMPONENT(SegmentBar) {
  FIELDS(Segments);
  OPTIONAL_FIELDS(SegmentStatusLabel);
  FIELDS(_emptyAlpha, _activeAlpha);
}

void SegmentBar::SetActiveSegments(int activeSegments, bool animateSegments) {
  if (Segments.empty()) return Logger::Error("Somehow Segments are empty");
  const int count = static_cast<int>(Segments.size());
  if (activeSegments > count) {
    Logger::Error(fmt::format("Trying to activate more segments than exist! {0} vs {1}",
                              activeSegments, count));
    activeSegments = count;
  }
  // Ends up as the last segment that is lit, the only one to be punched; with a count of 0 or less
  // it stays null.
  Ref<Sprite> lastLit;
  for (int i = 0; i < count; ++i) {
    const Ref<Sprite>& segment = Segments[i];
    if (!segment) {
      Logger::Error("A Segment was null!");
      continue;
    }
    const bool lit = i < activeSegments;
    segment->SetAlpha(lit ? _activeAlpha : _emptyAlpha);
    if (lit) lastLit = segment;
  }
  if (animateSegments && lastLit) UIUtils::PunchScale(lastLit, {}, UIUtils::PunchTime);
  if (SegmentStatusLabel) {
    // The count was cut down to the row's length above, and here a negative one is raised to 0:
    // for ten segments, 12 reads "10/10" and -1 reads "0/10".
    SegmentStatusLabel->SetText(fmt::format("{}/{}", std::max(activeSegments, 0), count));
  }
}

Ref<Object> SegmentBar::GetNextInactiveSegment() const {
  for (const Ref<Sprite>& segment : Segments) {
    // An exact comparison is enough, because dim segments were given this very value. Changing
    // _emptyAlpha afterwards hides them from this search until the segments are set again.
    if (segment && segment->Alpha() == _emptyAlpha) return segment->GetObject();
  }
  // No dim segment was found; null comes back only when the row is empty or its last entry is
  // missing.
  if (Segments.empty() || !Segments.back()) return nullptr;
  return Segments.back()->GetObject();
}
