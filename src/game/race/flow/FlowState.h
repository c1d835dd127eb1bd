// What the six states of a race share: the one instance of each, and whether it is under way.
#pragma once

#include "game/Engine.h"

template <class State>
class FlowState : public Component {
 public:
  static inline Ref<State> Instance;

  bool IsStateActive() const { return _isActive; }

 protected:
  void Awake() override { Instance = static_cast<State*>(this); }
  void OnDestroy() override {
    if (Instance.Get() == this) Instance = nullptr;
  }

  bool _isActive = false;
};
