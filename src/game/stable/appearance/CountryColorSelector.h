// One country's silks in the appearance screen's silk chooser: its flag, locked until the player
// has won that country's championship series.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/data/career/WDCountry.h"
#include "game/foundation/core/WDEvent.h"

ENUM_NAMES(CountryEnum, UnitedKingdom, Ireland, France, HongKong, Japan, Canada, Australia,
           UnitedArabEmirates, USA, Germany)

class CountryColorSelector : public Component {
 public:
  static void Describe(Schema<CountryColorSelector>& schema);

  static inline Wendrel::Utils::WDEvent<const Ref<CountryColorSelector>&> OnSelected;

  // "UnitedKingdom": also what follows "Shirt_" in the name of its silks.
  static std::string_view NameOf(CountryEnum country);
  // The flag's sprite, by the name that WDCountry gives the flag ("UK"); empty for no country.
  static std::string_view FlagSprite(std::string_view flagName);
  static std::string_view FlagSprite(CountryEnum country);

  void OnIconPressed();
  bool IsLocked() const { return _isLocked; }

  Ref<Object> LockIcon;
  Ref<Sprite> CountryIcon;
  CountryEnum Country = CountryEnum::UnitedKingdom;

 private:
  void Start() override;

  bool _isLocked = true;
};
