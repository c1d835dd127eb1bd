// Lets a cloth settle for a moment before it moves, each time its object is switched on.
#pragma once

#include "engine/render/Cloth.h"
#include "game/Engine.h"

class ClothDeferredEnabler : public Component {
 public:
  static void Describe(Schema<ClothDeferredEnabler>& schema);

  Ref<Cloth> MyCloth;

 private:
  void Awake() override;
  void OnEnable() override;
};
