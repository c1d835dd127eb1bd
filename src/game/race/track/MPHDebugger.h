// A speed meter for development: how fast its object moves and for how long it has moved. Nothing
// reads it; it is there to be watched.
#pragma once

#include "game/Engine.h"

class MPHDebugger : public Component {
 public:
  static void Describe(Schema<MPHDebugger>& schema);

  Vec3 previous{0};
  float velocity = 0;  // Units per second.
  float TIME_ELAPSED = 0;

 private:
  void Start() override;
  void Update() override;
};
