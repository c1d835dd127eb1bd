/*
 * Turns fractional seconds into whole milliseconds: 0.0625 s is 62.5 ms and becomes 63.
 */
#include "game/foundation/core/TimeSpan.h"

#include <cmath>
#include <stdexcept>

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double Longest = std::chrono::duration<double>(std::chrono::years(10'000)).count();
  // Negating <= makes NaN throw as well, since it fails the comparison.
  if (!(std::abs(seconds) <= Longest)) throw std::out_of_range("the time span is too long");
  return std::chrono::milliseconds(std::llround(seconds * 1000));
}
