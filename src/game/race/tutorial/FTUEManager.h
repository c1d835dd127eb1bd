// The tutorial. Its state is the phase in the player's profile.
#pragma once

#include "game/Engine.h"

class FTUEManager : public Component {
 public:
  static bool IsFtueDone();
  // The career opens up once the player is past the first phases or the first races.
  static bool IsMajorEventButtonActive() { return IsBarnButtonActive(); }
  static bool IsTrainingButtonActive() { return IsBarnButtonActive(); }
  static bool IsBarnButtonActive();
  // The coat is chosen freely until the barn opens.
  static bool IsHorseEditingAllowed() { return !IsBarnButtonActive(); }
};
