/*
 * Sets the whole montage going in Start and then leaves it to the tweens and animators. A runner
 * or sun that isn't set is skipped without stopping the others.
 */
#include "game/stable/cameras/CheesySunsetController.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float SunsetX = -0.75f;
constexpr float SunsetTime = 20;

struct Gallop {
  float toX;
  float seconds;
  float speed;
};
constexpr Gallop HorseOne{10.15f, 20, 0.17f};
constexpr Gallop HorseTwo{8.15f, 20, 0.25f};
// With 30 seconds against the horses' 20, the foal is still moving for 10 seconds after they
// arrive.
constexpr Gallop Foal{7.15f, 30, 0.16f};

void Run(const Ref<Animator>& animation, const Gallop& gallop) {
  if (!animation) return;
  // Linear, so the ground speed stays even, like the clip's fixed speed.
  Tweens::MoveLocalX(animation->GetObject(), gallop.toX, gallop.seconds).SetEase(Ease::Linear);
  animation->SetSpeed("gallop", gallop.speed);
  animation->Play("gallop");
}

}  // namespace

COMPONENT(CheesySunsetController) {
  FIELDS(HorseOneAnimation, HorseTwoAnimation, FoalAnimation, Sunset, Camera);
}

void CheesySunsetController::Start() {
  if (Sunset) Tweens::MoveLocalX(Sunset, SunsetX, SunsetTime);
  Run(HorseOneAnimation, HorseOne);
  Run(HorseTwoAnimation, HorseTwo);
  Run(FoalAnimation, Foal);
}
