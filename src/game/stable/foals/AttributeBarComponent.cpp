/*
 * Fills one attribute's column in two steps: SetData stores the values and empties the widgets,
 * then Animate runs the routine that places the marker, counts the number and grows the bar.
 * SetData has to come first, since the routine reads what it stored. Bar and marker share one
 * mapping, so their heights can be compared.
 */
#include "game/stable/foals/AttributeBarComponent.h"

#include <cmath>

#include "engine/scene/Schema.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"

COMPONENT(AttributeBarComponent) {
  FIELDS(BackingBar, FillBar, AttribName, AttribValue, AttribGain, Max, MaxContainer);
  HANDLERS(Animate);
}

void AttributeBarComponent::SetData(float startAttr, float endAttr, float maxAttr,
                                    const std::string& attrName, float rangeMin, float rangeMax) {
  _startAttrib = startAttr;
  _endAttrib = endAttr;
  _maxAttrib = maxAttr;
  _rangeMin = rangeMin;
  _rangeMax = rangeMax;
  if (AttribValue) AttribValue->SetText("");
  if (AttribName) AttribName->SetText(iLoc::T(attrName));
  if (MaxContainer) MaxContainer->SetActive(false);
  if (FillBar) FillBar->SetHeight(0);
}

float AttributeBarComponent::UsableHeight() const {
  return BackingBar ? BackingBar->Height() - TopRoom : 0;
}

float AttributeBarComponent::EndHeight() const {
  // With a backing 105 high, 100 is usable; on a range of 0 to 200 an end value of 150 then gives
  // a height of 75.
  return WDUtils::MapRange(_endAttrib, _rangeMin, _rangeMax, 0, UsableHeight(), true);
}

float AttributeBarComponent::MarkerHeight() const {
  return WDUtils::MapRange(_maxAttrib, _rangeMin, _rangeMax, 0, UsableHeight(), true);
}

void AttributeBarComponent::Animate() { StartRoutine(DoAnimation()); }

Routine AttributeBarComponent::DoAnimation() {
  const float endHeight = EndHeight();
  if (MaxContainer) MaxContainer->SetActive(true);
  if (Max) {
    const Vec3 at = Max->LocalPosition();
    const float backingY = BackingBar ? BackingBar->GetObject().LocalPosition().y : 0;
    // The marker's height counts from the backing, so the backing's own y is added.
    Max->SetLocalPosition({at.x, MarkerHeight() + backingY, at.z});
  }

  const int from = static_cast<int>(_startAttrib);
  const int to = static_cast<int>(_endAttrib);
  if (ScreenManager::Instance && AttribValue) {
    ScreenManager::Instance->AnimateText(AttribValue, from, to, CountTime, 0);
  } else if (AttribValue) {
    AttribValue->SetText(std::to_string(to));
  }

  // The gain is floored from the uncut difference, while the number has both ends cut: 10.6 to
  // 12.4 counts from 10 to 12 and shows (+1).
  const int gain = static_cast<int>(std::floor(_endAttrib - _startAttrib));
  if (AttribGain) AttribGain->SetText(gain > 0 ? "(+" + std::to_string(gain) + ")" : "");

  // One unit a frame, the first in this very frame.
  float height = 0;
  // The test comes before the step, so an end height of 75 leaves the bar at 76, within the room
  // kept at the top.
  while (endHeight >= height && FillBar) {
    height += 1;
    FillBar->SetHeight(std::floor(height));
    co_await NextFrame();
  }
}
