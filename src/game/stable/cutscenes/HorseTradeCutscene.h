// The premium horse that the player has just traded for, galloping out of the distance toward the
// camera, which shakes as it thunders past. Its end is announced to the screen around it.
#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

struct PremiumHorse;
class HorseTextureHelper;

class HorseTradeCutscene : public Component {
 public:
  static void Describe(Schema<HorseTradeCutscene>& schema);

  static constexpr float RunStartZ = 168;
  static constexpr float RunEndZ = -10;
  static constexpr float RunTime = 5;
  static constexpr float ShakeDelay = 4.85f;
  static constexpr float ShakeTime = 0.5f;
  static constexpr std::string_view GallopClip = "gallop";

  static inline Wendrel::Utils::WDEvent<const std::shared_ptr<PremiumHorse>&> OnComplete;

  void Initialize(std::shared_ptr<PremiumHorse> horse);
  void OnRunComplete();
  void DoCameraShake();

  Ref<Object> MyCamera;
  Ref<Animator> HorseAnimation;
  Ref<Object> HorseTransform;
  Ref<HorseTextureHelper> TextureHelper;
  Ref<AudioSource> GallopSource;
  Ref<AudioSource> AmbientSource;

 private:
  void Start() override;

  std::shared_ptr<PremiumHorse> _myHorse;
  bool _isInitialized = false;
};
