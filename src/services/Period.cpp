/*
 * Converts a moment to the number of its week, and that number to the week's end.
 */
#include "services/Period.h"

#include <algorithm>

namespace services {
namespace {

using std::chrono::weeks;

constexpr int64_t FirstId = 1;
constexpr std::chrono::sys_days FirstMonday = std::chrono::year{2026} / 1 / 5;

}  // namespace

// Monday 12 January 2026 is one whole week on, so it gives id 2, and id 1 ends at that moment.
Period Period::At(engine::Clock::TimePoint time) {
  const int64_t weeksPassed = std::chrono::floor<weeks>(time - FirstMonday).count();
  return {FirstId + std::max<int64_t>(weeksPassed, 0)};
}

std::chrono::sys_seconds Period::End() const { return FirstMonday + weeks(Id - FirstId + 1); }

}  // namespace services
