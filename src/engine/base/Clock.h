// The date and time, in UTC. It is the system's unless a driver or a test has made it virtual. Any
// thread may read it.
#pragma once

#include <chrono>

namespace engine::Clock {

using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

TimePoint Now();

// From now on the clock stands at `now` and moves only by Advance.
void MakeVirtual(TimePoint now);
void MakeReal();
// Does nothing to the real clock.
void Advance(std::chrono::microseconds span);

}  // namespace engine::Clock
