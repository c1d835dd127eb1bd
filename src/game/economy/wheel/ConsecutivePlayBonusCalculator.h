// The loyalty bonus: what a prize of the wheel is multiplied by, growing with every week of days
// played, from 1.00 in the first week to 3.00 from the sixtieth on.
#pragma once

namespace PrizeWheel {

class ConsecutivePlayBonusCalculator {
 public:
  static constexpr int DaysInWeek = 7;
  static constexpr float MinBonus = 1;
  static constexpr float MaxBonus = 3;
  // The week, counted from 1, at which the bonus reaches its most.
  static constexpr int MaxBonusWeek = 61;

  // Rounded to hundredths, halves to even.
  static float CalculateBonus(int consecWeeksPlayed);
  static float CurrentBonus(int days) { return CalculateBonus(WeeksPlayed(days)); }
  static float NextBonus(int days) { return CalculateBonus(WeeksPlayed(days) + 1); }
  static int WeeksPlayed(int days) { return days / DaysInWeek; }
  // The week that the strip of seven days shows: the seventh day still belongs to its own week.
  static int CurrentWeek(int days) {
    return days / DaysInWeek - (days > 0 && days % DaysInWeek == 0 ? 1 : 0);
  }
  static int CalculateReward(int days, int rewardBeforeBonus) {
    return ApplyBonus(rewardBeforeBonus, CurrentBonus(days));
  }
  // Truncated to a whole amount.
  static int ApplyBonus(int amount, float bonus);
};

}  // namespace PrizeWheel
