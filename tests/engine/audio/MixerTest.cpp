/*
 * Plays short runs of samples through a mixer without a device and compares what comes out number
 * by number. The mixer shares the samples and the controls with its caller, so a test can steer a
 * sound afterwards through the controls that it kept.
 */
#include <gmock/gmock.h>

#include "engine/audio/Mixer.h"

using engine::Mixer;
using testing::Each;
using testing::ElementsAre;

namespace {

class MixerTest : public testing::Test {
 protected:
  std::shared_ptr<Mixer::Controls> Play(Mixer::Samples samples, float volume, bool loop) {
    auto controls = std::make_shared<Mixer::Controls>(volume, loop);
    mixer.Play(std::make_shared<Mixer::Samples>(std::move(samples)), controls);
    return controls;
  }
  Mixer::Samples Mix(size_t count) {
    // Filled with ones, so that silence has to be written and not merely left alone.
    Mixer::Samples output(count, 1);
    mixer.Mix(output);
    return output;
  }

  Mixer mixer;
};

TEST_F(MixerTest, AddsSoundsAtTheirVolumesAndRepeatsOnlyLoops) {
  Play({10, 20, 30, 40}, 1, true);
  const std::weak_ptr once = Play({200, 400}, 0.5f, false);
  EXPECT_THAT(Mix(8), ElementsAre(110, 220, 30, 40, 10, 20, 30, 40));
  EXPECT_TRUE(once.expired());
}

TEST_F(MixerTest, TooMuchSoundDoesNotWrapAround) {
  // Four times 30000 is 120000, which would wrap to -11072 in sixteen bits.
  for (int i = 0; i < 4; ++i) Play({30000, -30000}, 1, false);
  EXPECT_THAT(Mix(2), ElementsAre(testing::Gt(30000), testing::Lt(-30000)));
}

TEST_F(MixerTest, APauseOrAStopFadesOutAndOnlyThePauseComesBack) {
  constexpr int Level = 10000;
  const auto controls = Play(Mixer::Samples(20000, Level), 1, true);
  const auto expectFade = [this] {
    const auto fade = Mix(2000);
    EXPECT_GT(fade[100], Level * 0.9);
    EXPECT_EQ(fade.back(), 0);
  };
  Mix(2);
  mixer.SetPaused(true);
  expectFade();
  mixer.SetPaused(false);
  EXPECT_EQ(Mix(2000).back(), Level);

  controls->stop = true;
  expectFade();
  // The stopped sound has been dropped by now, so taking the flag back revives nothing.
  controls->stop = false;
  EXPECT_THAT(Mix(100), Each(0));
}

}  // namespace
