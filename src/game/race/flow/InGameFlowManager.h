// The race scene's flow: the only way into and out of a race. The loading screen hands the race to
// it once the race's scene is in; without a race scene there is none.
#pragma once

#include "game/Engine.h"

class InGameFlowManager : public Component {
 public:
  static inline Ref<InGameFlowManager> Instance;

  // Starts the race, from its intro on.
  void Initialize() { _isInitialized = true; }
  bool IsInitialized() const { return _isInitialized; }

 private:
  bool _isInitialized = false;
};
