// Keeps its object turned towards the main camera, upright.
#pragma once

#include "game/Engine.h"

class Rotater : public Component {
 private:
  void LateUpdate() override;
};
