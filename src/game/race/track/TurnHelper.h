// A marker at either end of a turn: horses lean while between them, and the player's camera hears
// of them.
#pragma once

#include "game/Engine.h"

class TurnHelper : public Component {
 public:
  static void Describe(Schema<TurnHelper>& schema);

  bool isTurnStart = false;
  bool isFinalTurn = false;

 private:
  void OnTriggerEnter(Collider& other) override;
};
