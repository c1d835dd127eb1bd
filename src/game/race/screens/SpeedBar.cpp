/*
 * Maps a speed fraction to the width of a bar, taking the width the bar has at Start as full.
 */
#include "game/race/screens/SpeedBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Schema.h"
#include "game/foundation/core/WDUtils.h"

COMPONENT(SpeedBar) { FIELDS(bar); }

void SpeedBar::Awake() { Instance = this; }

void SpeedBar::Start() { maxWidth = static_cast<int>(bar->Width()); }

void SpeedBar::SetSpeed(float pct) {
  // Two thirds of the range lie below the bar's empty end.
  constexpr float EmptyBelow = -2;
  const float width = static_cast<float>(maxWidth);
  // At a full width of 300 the range runs from -600 to 300, so 0.75 gives 75, while 0.5 gives -150
  // and is clamped to 0.
  const float v = std::floor(WDUtils::MapRange(pct, 0, 1, EmptyBelow * width, width, true));
  bar->SetWidth(std::clamp(v, 0.f, width));
}
