// Turns its object about the vertical axis while asked to, by a set number of degrees a second.
#pragma once

#include "game/Engine.h"

class RotateAround : public Component {
 public:
  static void Describe(Schema<RotateAround>& schema);

  void StartRotate() { _rotate = true; }
  void StopRotate() { _rotate = false; }
  bool IsRotating() const { return _rotate; }

  // Degrees a second.
  float RotateSpeed = 0.5f;

 private:
  void Update() override;

  bool _rotate = false;
};
