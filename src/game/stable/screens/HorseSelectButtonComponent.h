// One tier's button in the horse select screen's list: the horse's name and tier, lit while it is
// the one chosen.
#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "game/Engine.h"
#include "game/data/horses/Horse.h"
#include "game/foundation/core/WDEvent.h"

class HorseSelectButtonComponent : public Component {
 public:
  static void Describe(Schema<HorseSelectButtonComponent>& schema);

  // A horse whose first attribute is exactly this has not been bred yet.
  static constexpr float UnbredAttribute = 100;
  static constexpr float DimmedAlpha = 0.3f;
  static constexpr float NamePunch = 0.3f;
  static constexpr float TierPunch = 0.1f;
  static constexpr float PunchTime = 0.3f;

  static inline Wendrel::Utils::WDEvent<const Ref<HorseSelectButtonComponent>&,
                                        const std::shared_ptr<Horse>&>
      OnSelect;

  static bool IsBred(const std::shared_ptr<Horse>& horse) {
    return horse && horse->attr1() != UnbredAttribute;
  }

  void Init(const std::shared_ptr<Horse>& horse, int tier);
  void SetDimmed(bool isDimmed);
  // Bound in the layout.
  void OnPressed();

  const std::shared_ptr<Horse>& GetHorse() const { return _horse; }

  Ref<Label> HorseNameLabel;
  Ref<Label> HorseTierLabel;

 private:
  std::shared_ptr<Horse> _horse;
};
