#include "game/stable/upgrades/EconomyUtils.h"

#include <cmath>

#include "game/foundation/core/WDUtils.h"

namespace {

struct Price {
  float minutes;
  float horseshoes;
};

// The price climbs steeply for half an hour, and gently from there to half a day.
constexpr Price Lowest{1, 1};
constexpr Price Knee{30, 25};
constexpr Price Highest{720, 90};

}  // namespace

int Utils::EconomyUtils::GetPremiumCostFromTimeSpan(TimeSpan span) {
  const auto minutes = static_cast<float>(span.TotalMinutes());
  const Price from = minutes <= Knee.minutes ? Lowest : Knee;
  const Price to = minutes <= Knee.minutes ? Knee : Highest;
  return static_cast<int>(std::floor(
      WDUtils::MapRange(minutes, from.minutes, to.minutes, from.horseshoes, to.horseshoes, true)));
}
