/*
 * Plays one note of one instrument layer. A plan comes first: it works out pitch, level and curve
 * time at the start of each block, and thereby how long the note lasts. The source then fills the
 * signal, formants and filters shape it, and the level is applied at the end. The plan holds one
 * moment more than the signal has blocks, so that each block has a level to glide towards.
 */
#include "bake/sound/Voice.h"

#include <complex>
#include <span>

namespace bake::sound {
namespace {

using engine::JsonView;
using engine::Pi;
using engine::RandomStream;

// Pitch, level and filters are worked out once for this many samples.
constexpr size_t Block = 32;
constexpr float BlockSeconds = static_cast<float>(Block) / SampleRate;
constexpr float ConcertPitch = 440;
constexpr float SemitonesPerOctave = 12;
constexpr float Inaudible = 1e-4f;

// A smooth random path between -1 and 1.
class Wander {
 public:
  // Draw uses the stream, so _random must stay declared before _from and _to: members are
  // initialised in the order of declaration.
  explicit Wander(RandomStream& random) : _random(random), _from(Draw()), _to(Draw()) {}

  float Advance(float turns) {
    // The old target becomes the new start, so the path has no jumps, and what is left over beyond
    // 1 is carried into the next stretch.
    for (_along += turns; _along >= 1; --_along) _from = std::exchange(_to, Draw());
    return engine::Lerp(_from, _to, glm::smoothstep(0.f, 1.f, _along));
  }

 private:
  float Draw() { return _random.Range(-1.f, 1.f); }

  RandomStream& _random;
  float _from;
  float _to;
  float _along = 0;
};

// `seconds` is the time to fall to about a third; 0 means never.
float Decay(float time, float seconds) { return seconds > 0 ? std::exp(-time / seconds) : 1; }

}  // namespace

// Attack and release last at least one block, about 0.7 ms, because Plan divides by the release
// and smoothstep by the attack, so neither may be 0.
Voice::Voice(const JsonView& json)
    : _source(ReadSource(json)),
      _hz(json.Get("hz", ConcertPitch)),
      _stretch(json.Get("stretch", false)),
      _level(json, "level", 1),
      _attack(std::max(json.Get("attack", 0.002f), BlockSeconds)),
      _decay(json.Get("decay", 0.f)),
      _release(std::max(json.Get("release", 0.03f), BlockSeconds)),
      _bend(json, "bend", 0),
      _rate(json, "rate", 5),
      _vibrato(json, "vibrato", 0),
      _tremolo(json, "tremolo", 0),
      _unsteadiness(json.Get("unsteadiness", 12.f)),
      _jitter(json.Get("jitter", 0.f)),
      _shimmer(json.Get("shimmer", 0.f)),
      _formants(ReadBands(json, "formants")),
      _filters(ReadBands(json, "filters")) {
  json.AllowOnly({"wave", "partials", "hz", "stretch", "level", "attack", "decay", "release",
                  "bend", "rate", "vibrato", "tremolo", "unsteadiness", "jitter", "shimmer",
                  "formants", "filters"});
  // For the other sources the list stays empty, so Play adds no partials.
  if (_source == Source::Partials) _partials = json["partials"].AsList<engine::Vec3>();
}

Voice::Source Voice::ReadSource(const JsonView& json) {
  if (json.Has("partials")) return Source::Partials;
  const auto wave = json.Get<std::string>("wave");
  if (wave != "buzz" && wave != "noise") json["wave"].Fail("expected buzz or noise");
  return wave == "buzz" ? Source::Buzz : Source::Noise;
}

std::vector<Voice::Band> Voice::ReadBands(const JsonView& json, std::string_view key) {
  using Output = Filter::Output;
  std::vector<Band> bands;
  if (!json.Has(key)) return bands;
  for (const JsonView& band : json[key].Elements()) {
    band.AllowOnly({"low", "band", "high", "q", "gain", "follow"});
    // The name and the output are chosen by the same order of tests, low, high, then band, and
    // must stay in step.
    const char* kind = band.Has("low") ? "low" : band.Has("high") ? "high" : "band";
    const auto output = band.Has("low")    ? &Output::low
                        : band.Has("high") ? &Output::high
                                           : &Output::band;
    bands.push_back({output, Curve(band[kind]), band.Get("q", Filter::FlatQ), band.Get("gain", 1.f),
                     band.Get("follow", 0.f)});
    // The filter divides by q when it is tuned.
    if (bands.back().q <= 0) band.Fail("q must be above 0");
  }
  return bands;
}

Signal Voice::Play(float semitones, float seconds, RandomStream& random) const {
  const Moments moments = Plan(semitones, seconds, random);
  Signal signal((moments.size() - 1) * Block);
  for (const engine::Vec3 partial : _partials) AddPartial(partial, moments, signal);
  if (_source == Source::Buzz) AddBuzz(moments, signal);
  if (_source == Source::Noise)
    std::ranges::generate(signal, [&] { return random.Range(-1.f, 1.f); });

  if (!_formants.empty()) {
    // Formants work side by side: each hears the untouched source, and their results are summed
    // into a signal that starts from silence.
    const Signal source = std::exchange(signal, Signal(signal.size()));
    for (const Band& formant : _formants) {
      std::ranges::transform(signal, Filtered(source, formant, moments), signal.begin(),
                             std::plus());
    }
  }
  // Filters work in a row, each on the result of the one before.
  for (const Band& filter : _filters) signal = Filtered(signal, filter, moments);

  for (size_t i = 0; i < signal.size(); ++i) {
    // The level glides in a straight line across the block, which avoids steps: sample 8 of 32
    // takes three quarters of this moment's level and a quarter of the next one's.
    signal[i] *= glm::mix(moments[i / Block].level, moments[i / Block + 1].level,
                          static_cast<float>(i % Block) / Block);
  }
  return signal;
}

// Adds moments until the note has faded. The loop ends even without a decay, since the release
// brings the fade to 0 once the held time and the release are over.
Voice::Moments Voice::Plan(float semitones, float seconds, RandomStream& random) const {
  Moments moments;
  Wander pitchWander(random);
  Wander levelWander(random);
  float phase = 0;
  for (float time = 0;; time = static_cast<float>(moments.size()) * BlockSeconds) {
    // A stretched clock runs from 0 to 1 over the held time, whatever the note's length, and goes
    // on past 1 during the release.
    const float clock = _stretch ? time / seconds : time;
    // The phase is summed step by step, so a change of rate does not make the vibrato jump.
    phase += 2 * Pi * _rate.At(clock) * BlockSeconds;
    const float turns = _unsteadiness * BlockSeconds;
    const float pitch = semitones + _bend.At(clock) + _vibrato.At(clock) * std::sin(phase) +
                        _jitter * pitchWander.Advance(turns);
    // Tremolo takes away from the level and never adds: at 0.5 it swings between half and full.
    const float wobble = (1 - _tremolo.At(clock) * (1 - std::sin(phase)) / 2) *
                         (1 + _shimmer * levelWander.Advance(turns));
    // This stays at 1 while the note is held. Halfway through the release it is 0.5, and squared
    // it leaves a quarter of the level.
    const float released = engine::Clamp01(1 - (time - seconds) / _release);
    const float fade = Decay(time, _decay) * released * released;
    const float level = _level.At(clock) * glm::smoothstep(0.f, _attack, time) * fade * wobble;
    // The fade is tested and not the level, which is also 0 at the start of the attack and would
    // end the note at once.
    const bool isOver = fade < Inaudible;
    moments.push_back({clock, _hz * std::exp2(pitch / SemitonesPerOctave), isOver ? 0 : level});
    if (isOver) return moments;
  }
}

// Draws a sine by turning a point around a circle, sample by sample, while the damping shrinks the
// circle. The point is kept from block to block, so a change of pitch causes no jump.
void Voice::AddPartial(engine::Vec3 partial, const Moments& moments, Signal& signal) {
  const float damping = Decay(1.f / SampleRate, partial.z);
  // Starting on the horizontal axis lets the sine rise from 0.
  engine::Vec2 phasor(partial.y, 0);
  for (size_t block = 0; block + 1 < moments.size() && glm::length(phasor) > Inaudible; ++block) {
    const float hz = moments[block].hz * partial.x;
    if (hz > HighestHz) continue;
    const auto turn = std::polar(damping, 2 * Pi * hz / SampleRate);
    for (float& sample : std::span(signal).subspan(block * Block, Block)) {
      phasor = {phasor.x * turn.real() - phasor.y * turn.imag(),
                phasor.x * turn.imag() + phasor.y * turn.real()};
      sample += phasor.y;
    }
  }
}

// A sawtooth whose jump is rounded over two samples, which keeps its aliases low.
void Voice::AddBuzz(const Moments& moments, Signal& signal) {
  // Half a cycle in, the sawtooth crosses 0.
  float phase = 0.5f;
  for (size_t i = 0; i < signal.size(); ++i) {
    // The step is the part of a cycle that one sample covers. Its limit of 0.45 means that one
    // subtraction is enough to wrap the phase.
    const float step = std::min(moments[i / Block].hz, HighestHz) / SampleRate;
    phase += step;
    if (phase >= 1) --phase;
    // These are above 0 only within one step after or before the jump. With a step of 0.1, phase
    // 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives -0.65.
    const float after = std::max(0.f, 1 - phase / step);
    const float before = std::max(0.f, 1 - (1 - phase) / step);
    signal[i] += 2 * phase - 1 + after * after - before * before;
  }
}

Signal Voice::Filtered(const Signal& signal, const Band& band, const Moments& moments) const {
  Signal result(signal.size());
  Filter filter;
  for (size_t i = 0; i < signal.size(); ++i) {
    if (i % Block == 0) {
      const Moment& moment = moments[i / Block];
      // A follow of 0 keeps the band where its curve puts it, and 1 moves it along with the pitch:
      // an octave above the voice's own hz doubles it.
      filter.Tune(band.hz.At(moment.clock) * std::pow(moment.hz / _hz, band.follow), band.q);
    }
    result[i] = band.gain * (filter.Run(signal[i]).*band.output);
  }
  return result;
}

}  // namespace bake::sound
