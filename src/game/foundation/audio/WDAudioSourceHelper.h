// Silences the audio source of its object when it starts while sound effects are switched off.
#pragma once

#include "game/Engine.h"

class WDAudioSourceHelper : public Component {
 private:
  void Start() override;
};
