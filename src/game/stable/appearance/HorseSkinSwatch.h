// One premium coat in the skin panel: its swatch and name, and whether the player has it, wears it,
// or what it costs to put on.
#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/foundation/core/WDEvent.h"

class HorseSkinSwatch : public Component {
 public:
  static void Describe(Schema<HorseSkinSwatch>& schema);

  static inline Wendrel::Utils::WDEvent<const std::shared_ptr<PremiumHorse>&> OnSkinSelected;

  // The icon of cash, or else of horseshoes.
  static std::string_view CurrencySprite(bool isCash);

  void SetData(const std::shared_ptr<PremiumHorse>& premiumHorse);
  void SetIsEquipped();
  void OnBreedingPatternClicked();

  void SetPremiumHorse(const std::shared_ptr<PremiumHorse>& premiumHorse) {
    _premiumHorse = premiumHorse;
  }
  const std::shared_ptr<PremiumHorse>& GetPremiumHorse() const { return _premiumHorse; }

  Ref<Label> Name;
  Ref<Sprite> HorseTexture;
  Ref<Object> LockedStatus;
  Ref<Label> CostLabel;
  Ref<Sprite> CostSprite;
  Ref<Object> CostButton;
  Ref<Object> Equipped;

 private:
  std::shared_ptr<PremiumHorse> _premiumHorse;
};
