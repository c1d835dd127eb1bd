/*
 * Works on whole recordings in place. AddRoom and RemoveRumble lengthen the channels to leave
 * space for what rings on, while CloseLoop folds such a tail back over the start and TrimTail cuts
 * it off. SetLoudness measures all the channels together and scales them by one gain, which keeps
 * the balance between them.
 */
#include "bake/sound/Mastering.h"

#include <array>
#include <numeric>

namespace bake::sound {
namespace {

// Delay lines that feed each other. Their lengths are primes, so that their echoes never bunch.
class Room {
 public:
  explicit Room(float seconds) {
    constexpr std::array<size_t, LineCount> Lengths{601, 809, 1013, 1277, 1559, 1871, 2203, 2591};
    constexpr float FallInDecibels = -60;
    for (size_t i = 0; i < LineCount; ++i) {
      _lines[i].samples.resize(Lengths[i]);
      // Sets the loss for one pass so that any line has fallen by 60 decibels after `seconds`: a
      // line a tenth as long as that loses 6 each time.
      _lines[i].gain = FromDecibels(FallInDecibels * Lengths[i] / (seconds * SampleRate));
    }
  }

  // Answers the left and the right echo.
  engine::Vec2 Run(float input) {
    // The walls swallow high notes first.
    constexpr float Brightness = 0.6f;
    engine::Vec2 echo(0);
    // All lines are read before any is written, because the reflection needs the sum of them all.
    for (int i = 0; Line & line : _lines) {
      line.muffled += Brightness * (line.samples[line.position] * line.gain - line.muffled);
      echo[i++ % 2] += line.muffled;
    }
    // Taking a quarter of the sum from each of the eight lines passes sound between them without
    // adding energy, so the gains alone decide how it dies away.
    const float reflection = (echo.x + echo.y) * 2 / LineCount;
    for (int i = 0; Line & line : _lines) {
      // The input's sign changes every two lines, so that both sides get it twice with either
      // sign.
      line.samples[line.position] = line.muffled - reflection + (i++ & 2 ? input : -input);
      if (++line.position == line.samples.size()) line.position = 0;
    }
    return echo / 2.f;
  }

 private:
  static constexpr size_t LineCount = 8;
  struct Line {
    Signal samples;
    size_t position = 0;
    float gain = 0;
    float muffled = 0;
  };
  std::array<Line, LineCount> _lines;
};

// Weighted as the ear is: the bass counts less and the treble more.
float LoudestLevel(const Recording& recording) {
  constexpr float BassHz = 60;
  constexpr float TrebleHz = 1500;
  constexpr float TrebleLift = 0.58f;
  const size_t window = ToSamples(0.2);
  // The empty window in front lets the first samples be measured like the rest, and a recording
  // shorter than the window still gets a level.
  std::vector<double> energy(recording.front().size() + window);
  for (const Signal& channel : recording) {
    Filter bass(BassHz);
    Filter treble(TrebleHz);
    for (size_t i = 0; i < channel.size(); ++i) {
      const float sample = bass.Run(channel[i]).high;
      const float weighted = sample + TrebleLift * (sample - treble.Run(sample).low);
      energy[i + window] += weighted * weighted;
    }
  }
  // Made into running totals, so the energy of any window is one subtraction.
  std::partial_sum(energy.begin(), energy.end(), energy.begin());
  double most = 0;
  for (size_t i = window; i < energy.size(); ++i)
    most = std::max(most, energy[i] - energy[i - window]);
  return static_cast<float>(std::sqrt(most / static_cast<double>(window * recording.size())));
}

}  // namespace

float Peak(const Recording& recording) {
  float peak = 0;
  for (const Signal& channel : recording) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

void AddRoom(Recording& recording, float seconds, float mix) {
  Room room(seconds);
  // Lengthened before the loop, so that the echoes have silence to ring out in.
  for (Signal& channel : recording) channel.resize(channel.size() + ToSamples(seconds));
  for (size_t i = 0; i < recording.front().size(); ++i) {
    // The room hears the middle of both sides; with a single channel, front and back are the same.
    // There may be two channels at most, one for each side of the echo.
    const engine::Vec2 echo = mix * room.Run((recording.front()[i] + recording.back()[i]) / 2);
    for (int side = 0; Signal & channel : recording) channel[i] += echo[side++];
  }
}

void RemoveRumble(Recording& recording) {
  constexpr float LowestHz = 30;
  const size_t settling = ToSamples(0.1);
  for (Signal& channel : recording) {
    Filter filter(LowestHz);
    channel.resize(channel.size() + settling);
    for (float& sample : channel) sample = filter.Run(sample).high;
  }
}

void CloseLoop(Recording& recording, size_t length) {
  for (Signal& channel : recording) {
    // The remainder folds tails longer than the loop several times: with a length of 100, sample
    // 250 lands on 50. The length must not be 0.
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

void TrimTail(Recording& recording) {
  // 46 decibels below the peak is about half a percent of it. Being relative, it does not depend
  // on the loudness set later.
  const float floor = Peak(recording) * FromDecibels(-46);
  const size_t fade = ToSamples(0.03);
  size_t end = 0;
  for (const Signal& channel : recording) {
    // Starts from the end found in the channel before, so the latest loud sample of all channels
    // counts.
    for (size_t i = end; i < channel.size(); ++i) {
      if (std::abs(channel[i]) > floor) end = i;
    }
  }
  for (Signal& channel : recording) {
    // The fade comes after the last loud sample, and brings the final one to exactly 0.
    channel.resize(end + fade);
    for (size_t i = 0; i < fade; ++i)
      channel[end + i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
  }
}

void SetLoudness(Recording& recording, float decibels) {
  const float ceiling = FromDecibels(-2);
  // The smaller gain wins, so a recording with sharp peaks stays quieter than asked rather than
  // rising above -2 decibels, or about 0.79.
  const float gain =
      std::min(FromDecibels(decibels) / LoudestLevel(recording), ceiling / Peak(recording));
  for (Signal& channel : recording) {
    for (float& sample : channel) sample *= gain;
  }
}

}  // namespace bake::sound
