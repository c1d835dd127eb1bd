// One week of the leaderboards, from Monday 00:00 UTC. Players see its id as the season's number.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/base/Clock.h"

namespace services {

struct Period {
  int64_t Id;

  // A clock that stands before the first week counts as in it, because the game takes no period
  // below 0 for the current one.
  static Period At(engine::Clock::TimePoint time);

  // The first moment of the next period.
  std::chrono::sys_seconds End() const;
};

}  // namespace services
