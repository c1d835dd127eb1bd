/*
 * Steps a world frame by frame and counts how long a sound source says that it plays, once with a
 * sound driver that opens and once with one that does not, so the source has to keep its time
 * without a device too. The member initialisers make the object before the constructor's body
 * opens the speaker. A second group gives the loader a whole file and several damaged ones and
 * reads the log after each.
 */
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// By the name of a sound driver: one that works, and one that does not exist.
class AudioSourceTest : public WorldTest, public testing::WithParamInterface<std::string> {
 protected:
  AudioSourceTest() {
    setenv("SDL_AUDIODRIVER", GetParam().c_str(), true);
    EXPECT_EQ(world.Get<Speaker>().Open(), GetParam() == "dummy");
  }

  // Gives 0 for a source that is silent already, and stops at 1640 frames, so a source that never
  // ends fails its test instead of hanging it.
  int FramesUntilSilent() {
    int frames = 0;
    for (; source->IsPlaying() && frames < 10 * ClipFrames; ++frames) world.Step();
    return frames;
  }

  static constexpr int ClipFrames = 164;  // Four strides of 0.68 s.
  Ref<Object> object = Make(R"({"AudioSource": {"clip": "Audio/HorseTrot"}})");
  Ref<AudioSource> source = object->Get<AudioSource>();
};

INSTANTIATE_TEST_SUITE_P(Devices, AudioSourceTest, testing::Values("dummy", "absent"),
                         [](const auto& driver) { return driver.param; });

TEST_P(AudioSourceTest, PlaysForTheLengthOfItsClipEvenWhileTimeStands) {
  EXPECT_FALSE(source->IsPlaying());
  Time::SetScale(0);
  source->Play();
  EXPECT_EQ(FramesUntilSilent(), ClipFrames);

  // Even with looping on, a one-shot must not make the source itself count as playing.
  source->SetLoop(true);
  source->PlayOneShot(source->Clip());
  EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, LoopsFromWhenItIsToldAndFinishesItsRound) {
  source->Play();
  source->SetLoop(true);
  // Two whole rounds and 10 frames have passed when looping ends, so 164 - 10 = 154 frames of the
  // third round are left.
  RunFrames(2 * ClipFrames + 10);
  source->SetLoop(false);
  EXPECT_EQ(FramesUntilSilent(), ClipFrames - 10);
}

TEST_P(AudioSourceTest, StopsWithItsObjectOrClipAndMayStartOnWaking) {
  source->Play();
  source->SetClip(Assets::Get<AudioClip>("Audio/Bugle"));
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_FALSE(source->IsPlaying());

  source->SetPlayOnWake(true);
  object->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
}

using AudioClipTest = WorldTest;

// A second of silence, since the baked sounds are all Ogg.
std::string SilentWav() {
  constexpr uint32_t Rate = 8000;
  // Lowest byte first, as WAV wants it: 8000 is 0x1F40 and becomes 40 1F 00 00.
  const auto littleEndian = [](uint32_t value, int bytes) {
    std::string result;
    for (int i = 0; i < bytes; ++i) result += static_cast<char>(value >> (8 * i));
    return result;
  };
  const std::string samples(2 * Rate, '\0');
  return "RIFF" + littleEndian(36 + samples.size(), 4) + "WAVEfmt " + littleEndian(16, 4) +
         littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(Rate, 4) +
         littleEndian(2 * Rate, 4) + littleEndian(2, 2) + littleEndian(16, 2) + "data" +
         littleEndian(samples.size(), 4) + samples;
}

TEST_F(AudioClipTest, ADamagedFileIsOneErrorThatNamesIt) {
  content.Write("Whole.wav", SilentWav());
  EXPECT_FLOAT_EQ(Assets::Get<AudioClip>("Whole.wav")->Seconds(), 1);
  // Cut.wav keeps its 44 byte header, which still promises 16000 bytes of samples, but only 456
  // follow.
  const std::map<std::string, std::string> files{
      {"Empty.wav", ""},
      {"Words.wav", "not a sound at all"},
      {"Cut.wav", SilentWav().substr(0, 500)},
      {"Cut.ogg", Assets::ReadFile("Audio/Bugle.ogg").substr(0, 500)}};
  for (const auto& [file, bytes] : files) {
    content.Write(file, bytes);
    EXPECT_FALSE(Assets::Load<AudioClip>(file));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(file)));
  }
}

}  // namespace
