/*
 * Initialize dresses the horse, puts it at the far end and starts the run, the delayed shake and
 * the sounds together. The end of the run tween leads to OnRunComplete, which raises the shared
 * event with the horse given to Initialize and then brings back the background music.
 */
#include "game/stable/cutscenes/HorseTradeCutscene.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/horses/Horse.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/race/horses/HorseController.h"
#include "game/stable/dressing/HorseTextureHelper.h"

COMPONENT(HorseTradeCutscene) {
  FIELDS(HorseTransform);
  OPTIONAL_FIELDS(MyCamera, HorseAnimation, TextureHelper, GallopSource, AmbientSource);
  HANDLERS(OnRunComplete, DoCameraShake);
}

// The screen around it usually starts it first; on its own it starts when it is made.
void HorseTradeCutscene::Start() {
  if (!_isInitialized) Initialize(nullptr);
}

void HorseTradeCutscene::Initialize(std::shared_ptr<PremiumHorse> horse) {
  _isInitialized = true;
  // The cast gives null when the last horse seen isn't a HorseController, and the horse then keeps
  // the textures it has.
  const Ref<HorseController> seen =
      PremiumHorseManager::Instance
          ? Ref<HorseController>(dynamic_cast<HorseController*>(
                PremiumHorseManager::Instance->LastHorseControllerSeen.Get()))
          : nullptr;
  const auto active = UserHorseManager::GetActiveHorse();
  // The coat comes from the last horse seen, not from the argument, which is only passed on to
  // listeners. The jockey's colour comes from the player's active horse.
  if (TextureHelper && seen && seen->MyPremiumHorse && active) {
    TextureHelper->ForceSetHorseTexture(seen->laneNumber, active->jockeycolor(),
                                        seen->MyPremiumHorse->id, false);
  }
  _myHorse = std::move(horse);

  const Ref<Animator> animation = HorseAnimation ? HorseAnimation : HorseTransform->Get<Animator>();
  if (animation) animation->Play(GallopClip);
  // Without this a second Initialize would leave two runs pulling at the horse.
  Tweens::Kill(HorseTransform);
  HorseTransform->SetLocalPosition(
      {HorseTransform->LocalPosition().x, HorseTransform->LocalPosition().y, RunStartZ});
  // Covers 178 units in 5 seconds, or 35.6 a second. The shake at 4.85 seconds finds the horse
  // near z -4.7, just before the end, and lasts about 0.35 seconds beyond it.
  Tweens::MoveLocalZ(HorseTransform, RunEndZ, RunTime)
      .SetEase(Ease::Linear)
      .OnComplete(this, &HorseTradeCutscene::OnRunComplete);
  // Drops a shake still pending from an earlier start, so a restarted run shakes once.
  CancelCalls("DoCameraShake");
  CallLater(ShakeDelay, "DoCameraShake");
  if (AmbientSource) AmbientSource->Play();
  if (GallopSource) GallopSource->Play();
}

void HorseTradeCutscene::DoCameraShake() {
  if (!MyCamera) return;
  Tweens::PunchRotation(MyCamera, {.amount = {0, 0, 2.5f}, .vibrato = 10, .elasticity = 1},
                        ShakeTime);
}

void HorseTradeCutscene::OnRunComplete() {
  OnComplete.Raise(_myHorse);
  if (AudioManager::instance) AudioManager::instance->PlayBackgroundMusic();
}
