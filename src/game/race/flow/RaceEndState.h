// The brief results, as the winner crosses the line.
#pragma once

#include "game/Engine.h"
#include "game/race/flow/FlowState.h"

class RaceEndState : public FlowState<RaceEndState> {
 public:
  static void Describe(Schema<RaceEndState>& schema);

  void StateStart();
  void StateEnd();
};
