// One layer of an instrument: a source of sound, shaped by an envelope and by filters.
#pragma once

#include <vector>

#include "bake/sound/Curve.h"
#include "bake/sound/Signal.h"
#include "engine/base/Random.h"

namespace bake::sound {

class Voice {
 public:
  explicit Voice(const engine::JsonView& json);

  // One note, `semitones` above A4 and held for `seconds`, with its release.
  Signal Play(float semitones, float seconds, engine::RandomStream& random) const;

 private:
  enum class Source { Partials, Buzz, Noise };
  struct Band {
    float Filter::Output::*output;
    Curve hz;
    float q;
    float gain;
    float follow;
  };
  // The note's state at the start of a block of samples.
  struct Moment {
    float clock;  // The time by which curves are read.
    float hz;
    float level;
  };
  using Moments = std::vector<Moment>;

  static Source ReadSource(const engine::JsonView& json);
  static std::vector<Band> ReadBands(const engine::JsonView& json, std::string_view key);
  Moments Plan(float semitones, float seconds, engine::RandomStream& random) const;
  static void AddPartial(engine::Vec3 partial, const Moments& moments, Signal& signal);
  static void AddBuzz(const Moments& moments, Signal& signal);
  Signal Filtered(const Signal& signal, const Band& band, const Moments& moments) const;

  Source _source;
  std::vector<engine::Vec3> _partials;  // Ratio, level and seconds of decay.
  float _hz;
  bool _stretch;
  Curve _level;
  float _attack;
  float _decay;
  float _release;
  Curve _bend;
  Curve _rate;
  Curve _vibrato;
  Curve _tremolo;
  float _unsteadiness;
  float _jitter;
  float _shimmer;
  std::vector<Band> _formants;
  std::vector<Band> _filters;
};

}  // namespace bake::sound
