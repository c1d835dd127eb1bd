// Turns its object clockwise by a few degrees every frame until it is stopped.
#pragma once

#include "game/Engine.h"

class Spinner : public Component {
 public:
  static void Describe(Schema<Spinner>& schema);

  void Stop() { shouldRotate = false; }

  float rotateSpeed = 3;
  bool shouldRotate = true;

 private:
  void Update() override;
};
