// A special coat that the player can unlock, buy or win, as the remote configuration describes it.
#pragma once

#include <string>
#include <string_view>

enum class PremiumHorseRarity { VERY_COMMON, COMMON, UNCOMMON, SPECIAL, RARE, VERY_RARE, EPIC };

// Also the key of its label.
std::string_view NameOf(PremiumHorseRarity rarity);

struct PremiumHorse {
  std::string PrimaryCurrency() const { return costCash > 0 ? "cash" : "premium"; }
  int PrimaryCurrencyAmount() const { return costCash > 0 ? costCash : costPremium; }

  int rarity = 0;      // Its weight in a draw: the smaller, the rarer.
  int unlockCost = 0;  // In horseshoes. Without one, everybody has it.
  int costCash = 0;
  int costPremium = 0;
  std::string description;
  std::string id;  // The name of its texture, of its sprite and of its text.
  bool isUnlocked = false;
  std::string tradeSku;  // The store item that trades a horse for one in this coat.
  float pctOff = 0;
};
