// The full results.
#pragma once

#include "game/Engine.h"
#include "game/race/flow/FlowState.h"

class PostRaceState : public FlowState<PostRaceState> {
 public:
  static void Describe(Schema<PostRaceState>& schema);

  // Listed as handlers in the .cpp too, so a rename must change both.
  void StateStart();
  void StateEnd();
};
