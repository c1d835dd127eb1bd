// Smooth curves through evenly spaced points.
#pragma once

#include <cmath>
#include <vector>

#include "engine/base/Math.h"

namespace bake::horse {

template <class T>
T CatmullRom(T a, T b, T c, T d, float f) {
  return b +
         0.5f * f * (c - a + f * (2.f * a - 5.f * b + 4.f * c - d + f * (3.f * (b - c) + d - a)));
}

// From the first point at `t` = 0 to the last at 1.
template <class T>
T Along(const std::vector<T>& points, float t) {
  const int last = std::ssize(points) - 1;
  if (last == 0) return points.front();
  const float place = t * static_cast<float>(last);
  const int i = std::clamp(static_cast<int>(place), 0, last - 1);
  const T before = i > 0 ? points[i - 1] : 2.f * points[0] - points[1];
  const T after = i + 2 <= last ? points[i + 2] : 2.f * points[last] - points[last - 1];
  return CatmullRom(before, points[i], points[i + 1], after, place - static_cast<float>(i));
}

// Round and round, once for each whole of `t`.
inline float Around(const std::vector<float>& keys, float t) {
  const int count = std::ssize(keys);
  const float place = engine::Repeat(t, 1) * static_cast<float>(count);
  const int i = static_cast<int>(place);
  const auto key = [&](int offset) { return keys[(i + offset + count) % count]; };
  return CatmullRom(key(-1), key(0), key(1), key(2), place - static_cast<float>(i));
}

// From 0 at `from` to 1 at `to`, which may be the smaller.
inline float SmoothStep(float from, float to, float value) {
  const float t = engine::InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

// The fraction of the way that step `index` of `count` has come.
inline float Fraction(int index, int count) {
  return static_cast<float>(index) / static_cast<float>(count - 1);
}

inline engine::Vec3 Unit(engine::Vec3 v) { return v / (glm::length(v) + 1e-12f); }

}  // namespace bake::horse
