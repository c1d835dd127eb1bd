// A stream of random numbers that is the same on every machine for one seed.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : _state(seed) {}

  uint64_t Bits();
  // From 0 up to, but without, 1.
  float Value();
  // From `min` up to, but without, `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  // Up to `reach` either way along each axis.
  Vec3 Within(Vec3 reach);
  float Normal(float mean, float deviation);

 private:
  uint64_t _state;
};

// The game's rules draw from here and nowhere else, so that a seed replays. What is only for show
// (particles, the crowd) keeps a RandomStream of its own.
namespace Random {

void Seed(uint64_t seed);
float Value();
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random
}  // namespace engine
