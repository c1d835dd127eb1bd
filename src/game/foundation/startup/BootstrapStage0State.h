// The first start-up state: the backend's address, the sound and the texts.
#pragma once

#include "game/Engine.h"
#include "game/foundation/core/ReadinessChecker.h"
#include "game/foundation/core/StateMachine.h"

class BootstrapStage0State : public State {
 public:
  explicit BootstrapStage0State(Ref<Object> bootstrap)
      : readinessChecker(bootstrap), _bootstrap(std::move(bootstrap)) {}

  void Init() override;
  void Reset() override {}
  // Once the sound is up, the texts are read.
  bool Update() override;

  ReadinessChecker readinessChecker;

 private:
  static void InitializeWebServices();

  Ref<Object> _bootstrap;
};
