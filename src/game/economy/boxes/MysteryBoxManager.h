// The mystery boxes, and the crown box that ten race crowns earn once a day. So far it knows the
// crown box's wait; the boxes themselves come with the store.
#pragma once

#include "game/foundation/core/WDBehaviour.h"

class MysteryBoxManager : public WDBehaviour {
 public:
  static constexpr double CROWN_BOX_WAIT_SECONDS = 24 * 3600;

  // The seconds left of the day since the last claim, or -1 once the box may be claimed.
  static int GetSecondsUntilCrownBoxAvailable();
};
