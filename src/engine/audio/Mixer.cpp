/*
 * Mix adds every voice into a buffer of floats, then softens the sums and writes them as 16-bit
 * samples. The lock guards the list of voices, while the Controls and the pause flag are atomic
 * and can change during a mix.
 */
#include "engine/audio/Mixer.h"

#include <cmath>
#include <limits>

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float GlideSeconds = 0.015f;
constexpr float FullScale = std::numeric_limits<int16_t>::max();

// Several loud sounds at once bend towards full scale instead of being cut off at it.
float Soften(float sample) {
  constexpr float Knee = 0.8f * FullScale;
  constexpr float Headroom = FullScale - Knee;
  // Up to 0.8 of full scale nothing changes. A sum of 32767 is about 6553 over the knee and comes
  // out near 31205, and larger sums approach full scale without passing it.
  const float excess = std::abs(sample) - Knee;
  if (excess <= 0) return sample;
  return std::copysign(Knee + Headroom * std::tanh(excess / Headroom), sample);
}

}  // namespace

void Mixer::Play(std::shared_ptr<const Samples> samples, std::shared_ptr<const Controls> controls) {
  const float gain = controls->volume;
  const std::scoped_lock lock(_mutex);
  _voices.push_back({std::move(samples), std::move(controls), gain});
}

void Mixer::Mix(std::span<int16_t> output) {
  const std::scoped_lock lock(_mutex);
  _sum.assign(output.size(), 0);
  for (auto voice = _voices.begin(); voice != _voices.end();) {
    voice = Add(*voice) ? voice + 1 : _voices.erase(voice);
  }
  std::ranges::transform(_sum, output.begin(),
                         [](float sample) { return static_cast<int16_t>(Soften(sample)); });
}

bool Mixer::Add(Voice& voice) {
  const Samples& samples = *voice.samples;
  const bool stop = voice.controls->stop;
  const bool isSilenced = stop || _isPaused;
  const float volume = isSilenced ? 0 : voice.controls->volume.load();
  // What has not been heard yet needs no fade.
  if (voice.position == 0) voice.gain = volume;
  for (size_t i = 0; i < _sum.size(); i += Channels) {
    // Once the fade has reached 0, a stopped voice is dropped, but a paused one stays and keeps
    // its position.
    if (isSilenced && voice.gain == 0) return !stop;
    if (voice.position == samples.size()) {
      // The loop flag is read only at the end of the samples, so a change takes effect there.
      // Empty samples must end here, as there is nothing to read after going back to 0.
      if (!voice.controls->loop || samples.empty()) return false;
      voice.position = 0;
    }
    // One step per frame: a change from 0 to 1 takes 0.015 * 44100, about 662 frames.
    voice.gain = MoveTowards(voice.gain, volume, 1 / (GlideSeconds * SampleRate));
    for (int channel = 0; channel < Channels; ++channel) {
      _sum[i + channel] += voice.gain * samples[voice.position++];
    }
  }
  return true;
}

}  // namespace engine
