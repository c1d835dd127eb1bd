// The race's intro: the black fades away, the intro screen opens and the horses walk to their
// gates. A race the other way round is mirrored here.
#pragma once

#include "game/Engine.h"
#include "game/race/flow/FlowState.h"

class IntroState : public FlowState<IntroState> {
 public:
  static void Describe(Schema<IntroState>& schema);

  void StateStart();
  void StateEnd();
  // Arms the finish line for a sprint; a full race starts with it disarmed.
  void SetupRaceLength();
};
