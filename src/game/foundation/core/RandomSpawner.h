// For tools that edit a scene: leaves one of the objects under it switched on, chosen at random. In
// the game it does nothing.
#pragma once

#include "game/Engine.h"

class RandomSpawner : public Component {
 public:
  static void Describe(Schema<RandomSpawner>& schema);

  // A tool calls this after it has changed a field.
  void OnValidate();

  bool triggerShuffle = false;
};
