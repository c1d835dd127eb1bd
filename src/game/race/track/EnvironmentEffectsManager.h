// The race scene's weather, sky and surface. The screen manager waits for it to be ready after the
// race's scene has loaded; without a race scene there is none.
#pragma once

#include "game/Engine.h"

class EnvironmentEffectsManager : public Component {
 public:
  static inline Ref<EnvironmentEffectsManager> Instance;

  bool IsLoadingComplete() const { return _isLoadingComplete; }

 private:
  bool _isLoadingComplete = false;
};
