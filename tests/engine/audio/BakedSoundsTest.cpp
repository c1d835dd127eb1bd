// Measures every baked clip as the device gets it.
#include <cstdlib>
#include <numeric>

#include "engine/audio/Speaker.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

using Signal = std::vector<double>;

// Full scale, a level of 1, is 0 dB and half of it about -6. Silence gives minus infinity, which
// fails the lower bound in Measure.
double Decibels(double level) { return 20 * std::log10(level); }

double Rms(std::span<const double> signal) {
  return std::sqrt(std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0) /
                   static_cast<double>(signal.size()));
}

// Works on a copy, lengthened by one window of silence so that a sound shorter than 0.2 s gets a
// reading too: a steady tone of 0.1 s fills half a window and reads 3 dB below its own level.
double LoudestFifthOfASecond(Signal signal) {
  constexpr size_t Window = Mixer::SampleRate / 5;
  signal.resize(signal.size() + Window);
  double loudest = 0;
  for (size_t i = 0; i + Window < signal.size(); i += Window / 4) {
    loudest = std::max(loudest, Rms(std::span(signal).subspan(i, Window)));
  }
  return loudest;
}

// A click at the seam would be a step far larger than those around it.
void ExpectSeamless(const Signal& signal) {
  // Needs at least 200 samples. After the differences are taken, steps[200] is the first sample
  // less the last, the jump at the seam, while steps[0] is still a level and is left out of the
  // mean. Were all else flat, a jump d would raise its own limit to only 0.15 d + 0.002, so
  // nothing above about 0.0024 passes.
  constexpr size_t Around = 200;
  Signal steps(signal.end() - Around, signal.end());
  steps.insert(steps.end(), signal.begin(), signal.begin() + Around);
  std::adjacent_difference(steps.begin(), steps.end(), steps.begin());
  EXPECT_LT(std::abs(steps[Around]), 3 * Rms(std::span(steps).subspan(1)) + 0.002);
}

class BakedSoundsTest : public WorldTest {
 protected:
  Signal LeftChannel(const std::string& name) {
    const auto samples = world.Get<Speaker>().Unpack(*Assets::Get<AudioClip>("Audio/" + name));
    Signal left;
    // Left and right samples alternate, so the even places are the left ones.
    for (size_t i = 0; i < samples->size(); i += 2) left.push_back((*samples)[i] / 32768.0);
    return left;
  }

  void Measure(const std::string& name, bool loops) {
    SCOPED_TRACE(name);
    const Signal signal = LeftChannel(name);
    const auto [lowest, highest] = std::ranges::minmax(signal);
    EXPECT_LT(Decibels(std::max(-lowest, highest)), -1);
    EXPECT_THAT(Decibels(LoudestFifthOfASecond(signal)),
                testing::AllOf(testing::Gt(-28), testing::Lt(-12)));
    EXPECT_NEAR(std::reduce(signal.begin(), signal.end()) / static_cast<double>(signal.size()), 0,
                0.001);
    // A loop may begin and end at any level if the two meet. A sound that plays once has to start
    // and stop near zero.
    if (loops) return ExpectSeamless(signal);
    EXPECT_NEAR(signal.front(), 0, 0.005);
    EXPECT_NEAR(signal.back(), 0, 0.001);
  }
};

TEST_F(BakedSoundsTest, NoneClipsClicksOrIsFarLouderThanTheRest) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  ASSERT_TRUE(world.Get<Speaker>().Open());
  const auto folder = ProjectFolder() / "content/art/sounds";
  size_t measured = 0;
  for (const std::string& file : ListFiles(folder)) {
    if (file == "instruments.json") continue;
    for (const auto& [name, sound] : JsonView::Parse(ReadFile(folder / file), file).Members()) {
      Measure(name, sound.Has("loop"));
      ++measured;
    }
  }
  // Catches a baked clip that no entry names, which the loop above would pass over.
  EXPECT_EQ(measured, Assets::ListFiles("Audio").size());
}

}  // namespace
