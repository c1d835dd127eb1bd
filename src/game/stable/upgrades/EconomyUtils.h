// What it costs, in horseshoes, to skip a wait.
#pragma once

#include "game/foundation/core/DateTime.h"

namespace Utils {

class EconomyUtils {
 public:
  // From 1, also for a wait that is over, to 90.
  static int GetPremiumCostFromTimeSpan(Wendrel::Utils::TimeSpan span);
};

}  // namespace Utils
