// Keeps its object turned toward a target.
#pragma once

#include "game/Engine.h"

class LookAt : public Component {
 public:
  static void Describe(Schema<LookAt>& schema);

  Ref<Object> lookTarget;

 private:
  void LateUpdate() override;
};
