// What kind of thing a store item is, as the catalogue and the store's pages classify it.
#pragma once

#include "engine/scene/FieldCodec.h"

enum class WDStoreItemTag {
  premium,
  cash,
  energy,
  horse_texture,
  interstitial,
  energy_bundle,
  starter_bundle,
  limited_bundle,
  targeted_bundle,
  hud,
  spin,
  horse_trade,
  partner_link
};
ENUM_NAMES(WDStoreItemTag, premium, cash, energy, horse_texture, interstitial, energy_bundle,
           starter_bundle, limited_bundle, targeted_bundle, hud, spin, horse_trade, partner_link)
