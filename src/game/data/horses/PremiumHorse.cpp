/*
 * Names a rarity by using it as an index, so names and enumerators must keep the same order.
 */
#include "game/data/horses/PremiumHorse.h"

#include <array>

std::string_view NameOf(PremiumHorseRarity rarity) {
  constexpr std::array Names{"VERY_COMMON", "COMMON",    "UNCOMMON", "SPECIAL",
                             "RARE",        "VERY_RARE", "EPIC"};
  return Names.at(static_cast<size_t>(rarity));
}
