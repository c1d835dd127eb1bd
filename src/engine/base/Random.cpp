/*
 * Every value comes from Bits, which steps a 64-bit state and scrambles the result, so one seed
 * gives one sequence. The functions of Random share gameStream, where an added or dropped draw
 * shifts all later values.
 */
#include "engine/base/Random.h"

#include <cmath>

#include "engine/base/Math.h"

namespace engine {
namespace {

RandomStream gameStream(0);

}  // namespace

// SplitMix64.
uint64_t RandomStream::Bits() {
  uint64_t z = _state += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

float RandomStream::Value() {
  constexpr int FloatBits = 24;
  // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding cannot make it
  // 1.
  return std::ldexp(static_cast<float>(Bits() >> (64 - FloatBits)), -FloatBits);
}

int RandomStream::Range(int min, int max) {
  // An empty range draws nothing from the stream.
  if (max <= min) return min;
  // Widened first, since the span of two ints can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

Vec3 RandomStream::Within(Vec3 reach) {
  for (int axis = 0; axis < 3; ++axis) reach[axis] *= Range(-1.f, 1.f);
  return reach;
}

float RandomStream::Normal(float mean, float deviation) {
  // 1 - Value() is never 0, whose logarithm is infinite.
  const float radius = std::sqrt(-2 * std::log(1 - Value()));
  return mean + deviation * radius * std::cos(2 * Pi * Value());
}

void Random::Seed(uint64_t seed) { gameStream = RandomStream(seed); }
float Random::Value() { return gameStream.Value(); }
int Random::Range(int min, int max) { return gameStream.Range(min, max); }
float Random::Range(float min, float max) { return gameStream.Range(min, max); }

}  // namespace engine
