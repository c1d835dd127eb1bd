// The sunset montage: two horses and a foal gallop slowly along the horizon as the sun goes down.
#pragma once

#include "engine/animation/Animator.h"
#include "game/Engine.h"

class CheesySunsetController : public Component {
 public:
  static void Describe(Schema<CheesySunsetController>& schema);

  Ref<Animator> HorseOneAnimation;
  Ref<Animator> HorseTwoAnimation;
  Ref<Animator> FoalAnimation;
  Ref<Object> Sunset;
  Ref<Object> Camera;

 private:
  void Start() override;
};
