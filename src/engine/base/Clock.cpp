/*
 * Answers either the system's time or a count of microseconds that moves only by hand.
 */
#include "engine/base/Clock.h"

#include <atomic>

namespace engine::Clock {
namespace {

std::atomic<bool> isVirtual = false;
std::atomic<TimePoint::rep> virtualTicks = 0;

}  // namespace

TimePoint Now() {
  if (isVirtual) return TimePoint(TimePoint::duration(virtualTicks));
  return std::chrono::floor<TimePoint::duration>(std::chrono::system_clock::now());
}

void MakeVirtual(TimePoint now) {
  // The ticks go in before the flag, so no reader meets the new mode with the old time.
  virtualTicks = now.time_since_epoch().count();
  isVirtual = true;
}

void MakeReal() { isVirtual = false; }

void Advance(std::chrono::microseconds span) { virtualTicks += span.count(); }

}  // namespace engine::Clock
