/*
 * Turns amounts in US cents into price and percentage texts, with the regular price derived from
 * UIUtils' discount percentage.
 */
#include "game/economy/storescreen/StorePrices.h"

#include <cmath>

#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"

namespace StorePrices {

std::string FallbackPrice(int64_t costUsdCents) {
  return NumberFormat::Format(static_cast<double>(costUsdCents) / 100, "C");
}

int64_t RegularPriceCents(int premium, int cash, int costUsdCents) {
  const double pct = UIUtils::GetDiscountPct(premium, cash, costUsdCents);
  // Rounded to the nearest cent: 999 at 50% is 1498.5, which becomes 1499.
  return std::llround(costUsdCents * (1 + pct / 100));
}

std::string SavingAgainstRegular(int64_t regularCents, int costUsdCents) {
  // Keeps the division below from a zero divisor.
  if (regularCents <= 0) return NumberFormat::Format(0, "P0");
  const double saving = static_cast<double>(regularCents - costUsdCents) / regularCents;
  return NumberFormat::Format(saving, "P0");
}

}  // namespace StorePrices
