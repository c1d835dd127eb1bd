// Points at a head in its scene, and does nothing itself.
#pragma once

#include "game/Engine.h"

class PumpkinHead : public Component {
 public:
  static void Describe(Schema<PumpkinHead>& schema);

  Ref<Object> TheHead;
};
