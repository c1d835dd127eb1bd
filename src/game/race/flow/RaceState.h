// The run: the gameplay HUD opens, the horses break and the gates open, one step a frame, and the
// starting gate rolls off the track a little later.
#pragma once

#include "game/Engine.h"
#include "game/race/flow/FlowState.h"

class RaceState : public FlowState<RaceState> {
 public:
  static void Describe(Schema<RaceState>& schema);

  void StateStart();
  void StateEnd();
  // The starting gate leaves the track this long after the start.
  static constexpr float HIDE_GATE_DELAY = 3.5f;
  Routine OffsetStart();
  // By name, after the delay.
  void HideGateContainer();
};
