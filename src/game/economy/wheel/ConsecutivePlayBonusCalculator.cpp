#include "game/economy/wheel/ConsecutivePlayBonusCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PrizeWheel {

float ConsecutivePlayBonusCalculator::CalculateBonus(int consecWeeksPlayed) {
  const double week = static_cast<double>(consecWeeksPlayed) + 1;
  const double share = (week - 1) / (MaxBonusWeek - 1);
  const double bonus = std::clamp(MinBonus + share * (MaxBonus - MinBonus),
                                  static_cast<double>(MinBonus), static_cast<double>(MaxBonus));
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(bonus * 100) / 100);
}

int ConsecutivePlayBonusCalculator::ApplyBonus(int amount, float bonus) {
  // In doubles, so that 2,500 at 1.07 is 2,675 and not a hair below it.
  const double exact = static_cast<double>(amount) * std::round(static_cast<double>(bonus) * 100);
  const double value = std::trunc(exact / 100);
  constexpr double Most = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, -Most, Most));
}

}  // namespace PrizeWheel
