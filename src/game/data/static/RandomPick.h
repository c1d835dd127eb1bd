// Uniform draws from a list.
#pragma once

#include <vector>

#include "engine/base/Random.h"

// An empty list gives an empty value.
template <class T>
T PickAtRandom(const std::vector<T>& pool) {
  return pool.empty() ? T() : pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
}

// Also removes the entry, and any that equal it, so that it cannot be drawn again.
template <class T>
T TakeAtRandom(std::vector<T>& pool) {
  T taken = PickAtRandom(pool);
  std::erase(pool, taken);
  return taken;
}
