// Rolls the starting gate off the track once the race is under way.
#pragma once

#include "game/Engine.h"

class InGameGateMover : public Component {
 public:
  static void Describe(Schema<InGameGateMover>& schema);

  static constexpr float HIDE_SECONDS = 12;
  static constexpr float HIDDEN_X = -311;
  static constexpr float WHEEL_TURN = -1080;

  void HideGate();

  Ref<Object> GateContainer;
  Ref<Object> GateFrontWheels;
  Ref<Object> GateBackWheels;
};
