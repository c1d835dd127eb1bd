// The player's bet on a stakes race.
#pragma once

#include <cstdint>

struct Wager {
  Wager(uint32_t betAmount, uint32_t winAmount, int premiumCost)
      : BetAmount(betAmount), WinAmount(winAmount), PremiumCost(premiumCost) {}

  uint32_t BetAmount;
  uint32_t WinAmount;  // The profit on a win.
  int PremiumCost;
};
