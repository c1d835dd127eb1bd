// What it costs, in horseshoes, to skip a wait.
#pragma once

#include "game/foundation/core/TimeSpan.h"

namespace Utils {

class EconomyUtils {
 public:
  // From 1, also for a wait that is over, to 90.
  static int GetPremiumCostFromTimeSpan(TimeSpan span);
};

}  // namespace Utils
