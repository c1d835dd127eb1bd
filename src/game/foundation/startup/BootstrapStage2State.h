// The last start-up state: the configuration, the game's data managers, and the services that the
// sign-in needs, which it waits for.
#pragma once

#include "game/Engine.h"
#include "game/foundation/core/ReadinessChecker.h"
#include "game/foundation/core/StateMachine.h"

class BootstrapStage2State : public State {
 public:
  explicit BootstrapStage2State(Ref<Object> bootstrap) : _readinessChecker(std::move(bootstrap)) {}

  void Init() override;
  void Reset() override {}
  bool Update() override { return _readinessChecker.IsReady(); }

 private:
  ReadinessChecker _readinessChecker;
};
