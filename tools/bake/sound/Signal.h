// What every stage of the synthesiser shares: the form of a sound in memory, and a filter.
#pragma once

#include <cmath>
#include <vector>

#include "engine/base/Math.h"

namespace bake::sound {

inline constexpr int SampleRate = 44100;
// Nothing is made above this, so nothing folds back.
inline constexpr float HighestHz = 0.45f * SampleRate;

using Signal = std::vector<float>;
// One signal, or left and right, of one length.
using Recording = std::vector<Signal>;

inline size_t ToSamples(double seconds) { return std::lround(std::max(seconds, 0.0) * SampleRate); }
inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

// A state-variable filter, which stays stable while it is being tuned.
class Filter {
 public:
  static constexpr float FlatQ = 0.707f;
  struct Output {
    float low;
    float band;
    float high;
  };

  explicit Filter(float hz = HighestHz, float q = FlatQ) { Tune(hz, q); }

  void Tune(float hz, float q) {
    _gain = std::tan(engine::Pi * std::clamp(hz, 1.f, HighestHz) / SampleRate);
    _damping = 1 / q;
    _scale = 1 / (1 + _gain * (_gain + _damping));
  }

  Output Run(float input) {
    const float high = (input - (_gain + _damping) * _band - _low) * _scale;
    const float band = _gain * high + _band;
    const float low = _gain * band + _low;
    _band = band + _gain * high;
    _low = low + _gain * band;
    return {low, band * _damping, high};
  }

 private:
  float _gain = 0;
  float _damping = 0;
  float _scale = 0;
  float _band = 0;
  float _low = 0;
};

}  // namespace bake::sound
