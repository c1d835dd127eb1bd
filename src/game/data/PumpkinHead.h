// Marks the head that a seasonal costume replaces.
#pragma once

#include "game/Engine.h"

class PumpkinHead : public Component {
 public:
  static void Describe(Schema<PumpkinHead>& schema);

  Ref<Object> TheHead;
};
