// The start tap: every horse is put into its gate and the countdown screen opens.
#pragma once

#include "game/Engine.h"
#include "game/race/flow/FlowState.h"

class CountdownState : public FlowState<CountdownState> {
 public:
  static void Describe(Schema<CountdownState>& schema);

  void StateStart();
  void StateEnd();
};
