/*
 * Turns its object each frame by rate times the frame's seconds.
 */
#include "game/race/screens/TrophySpinner.h"

#include "engine/scene/Schema.h"

COMPONENT(TrophySpinner) { FIELDS(rate); }

void TrophySpinner::Update() {
  if (rate != Vec3(0)) GetObject().Rotate(rate * Time::Delta());
}
