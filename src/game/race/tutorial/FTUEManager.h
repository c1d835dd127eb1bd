// The tutorial. Its state is the phase in the player's profile.
#pragma once

#include "game/Engine.h"

class FTUEManager : public Component {
 public:
  static bool IsFtueDone();
};
