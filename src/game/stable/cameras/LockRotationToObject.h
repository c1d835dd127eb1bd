// Keeps its object facing against another's turn about the vertical, with no pitch or roll.
#pragma once

#include "game/Engine.h"

class LockRotationToObject : public Component {
 public:
  static void Describe(Schema<LockRotationToObject>& schema);

  Ref<Object> parentObj;
  bool lockY = false;

 private:
  void LateUpdate() override;
};
