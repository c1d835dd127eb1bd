// Adds up the sounds that are playing. Volumes glide and a stopped sound fades in a few
// milliseconds, so nothing clicks. The device's thread calls Mix, the main thread the rest.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class Mixer {
 public:
  static constexpr int SampleRate = 44100;
  static constexpr int Channels = 2;
  // Left and right in turn.
  using Samples = std::vector<int16_t>;

  // What may change while a sound plays.
  struct Controls {
    std::atomic<float> volume = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> stop = false;
  };

  void Play(std::shared_ptr<const Samples> samples, std::shared_ptr<const Controls> controls);
  // Fades everything out and holds it where it is.
  void SetPaused(bool paused) { _isPaused = paused; }
  void Mix(std::span<int16_t> output);

 private:
  struct Voice {
    std::shared_ptr<const Samples> samples;
    std::shared_ptr<const Controls> controls;
    float gain;
    size_t position = 0;
  };

  // Answers whether the voice goes on.
  bool Add(Voice& voice);

  std::mutex _mutex;
  std::vector<Voice> _voices;
  std::vector<float> _sum;
  std::atomic<bool> _isPaused = false;
};

}  // namespace engine
