// Bobs its object up and down, or from side to side, for as long as it lives.
#pragma once

#include "engine/scene/FieldCodec.h"
#include "game/Engine.h"

class Bounce : public Component {
 public:
  enum class BounceDirection { UPDOWN, LEFTRIGHT };

  static void Describe(Schema<Bounce>& schema);

  static constexpr float BounceTime = 0.5f;

  BounceDirection Direction = BounceDirection::UPDOWN;
  float Amount = 0;

 private:
  void Start() override;
};
ENUM_NAMES(Bounce::BounceDirection, UPDOWN, LEFTRIGHT)
