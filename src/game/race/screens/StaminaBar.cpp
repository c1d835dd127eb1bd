/*
 * Shows a fraction as a sprite's fill or as its width, measured against the width found at Start.
 */
#include "game/race/screens/StaminaBar.h"

#include <algorithm>

#include "engine/scene/Schema.h"

COMPONENT(StaminaBar) { FIELDS(bar, isFill); }

void StaminaBar::Awake() { Instance = this; }

void StaminaBar::Start() { maxWidth = static_cast<int>(bar->Width()); }

void StaminaBar::SetStamina(float pct) {
  if (isFill) {
    bar->SetFillAmount(pct);
  } else {
    // Cut to whole units: 0.375 of 200 gives 75.
    const int width = static_cast<int>(static_cast<float>(maxWidth) * pct);
    bar->SetWidth(static_cast<float>(std::clamp(width, 0, maxWidth)));
  }
}
