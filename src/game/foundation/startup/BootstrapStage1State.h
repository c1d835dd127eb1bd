// The second start-up state: the static tables, the fonts and the sounds' clips.
#pragma once

#include "game/Engine.h"
#include "game/foundation/core/ReadinessChecker.h"
#include "game/foundation/core/StateMachine.h"

class BootstrapStage1State : public State {
 public:
  explicit BootstrapStage1State(Ref<Object> bootstrap) : _readinessChecker(std::move(bootstrap)) {}

  void Init() override;
  void Reset() override {}
  bool Update() override { return _readinessChecker.IsReady(); }

 private:
  ReadinessChecker _readinessChecker;
};
