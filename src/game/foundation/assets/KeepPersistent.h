// Keeps an object across scene loads.
#pragma once

#include "game/Engine.h"

class KeepPersistent : public Component {
 private:
  void Awake() override;
};
