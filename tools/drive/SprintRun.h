// One ride of the benchmarks' sprint, in a process of its own, so that each starts from nothing as
// a new game on its own seed. The answers of the driver come back, and what the stored save says of
// the player's horse: whether it won and in what time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "drive/SprintRace.h"

namespace drive {

class SprintRun {
 public:
  struct Outcome {
    // Empty when all went well.
    std::string failure;
    bool hasWon = false;
    double finishTime = 0;
    // One line for each command, as the driver gave them.
    std::string answers;
  };

  // Starts the ride at once. A run that draws every frame does so as a device would.
  SprintRun(std::string_view skill, uint64_t seed, bool drawsEveryFrame = false,
            SprintRace::Course course = SprintRace::Course::Sprint);
  ~SprintRun();
  SprintRun(const SprintRun&) = delete;
  SprintRun& operator=(const SprintRun&) = delete;

  // Waits for the ride to end. Once only.
  Outcome Wait();

 private:
  SprintRace::Course _course;
  pid_t _child = -1;
  int _answers = -1;
};

}  // namespace drive
