// The HUD's flyer for currency being spent: a small icon that plays a short flight from the amount
// that went down. It rests unseen on its first frame until it is played.
#pragma once

#include <string_view>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiAnimator.h"
#include "game/Engine.h"

class Doober : public Component {
 public:
  enum class DooberType { CASH, GOLD, ENERGY, TOKEN };

  static void Describe(Schema<Doober>& schema);

  static constexpr std::string_view DecreaseAnimation = "DooberDecrease";
  static constexpr std::string_view EnergySprite = "energyicon2";
  static constexpr std::string_view TokenSprite = "TokenIcon";

  void Reset();
  // From a world position.
  void DecreaseDoober(DooberType doober, Vec3 startPosition);
  void SetDooberImage(DooberType doober);

  Ref<Sprite> DooberImage;

 private:
  void Start() override;
  Ref<UiAnimator> Animator() const;

  bool _hasFlown = false;
};
