// The close finish: the race runs slow until the line, and ends with a flash.
#pragma once

#include "game/Engine.h"
#include "game/race/flow/FlowState.h"

class StalloryState : public FlowState<StalloryState> {
 public:
  static void Describe(Schema<StalloryState>& schema);

  void StateStart();
  void StateEnd();
  // The physics keeps its 50 steps a real second, each shorter.
  static constexpr float CLOSE_FINISH_TIME_SCALE = 0.15f;
};
