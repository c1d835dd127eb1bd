/*
 * Plays sounds through an AudioManager made from its prefab and checks which of its three effect
 * sources are busy and how loud the music source is. The fixture configures the clips and runs one
 * frame, then tests call the manager or flip a DeviceSettings switch and let game time pass.
 * Playing() reduces the effect sources to a list of file names in source order, so a test can see
 * where a sound landed.
 */
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/DeviceSettings.h"
#include "tests/support/PlatformTest.h"

using namespace testing;
using Wendrel::Utils::DeviceSettings;

namespace {

class Sound : public PlatformTest {
 protected:
  Sound() {
    audio->ConfigureClips(Assets::Get<AudioManagerConfig>(AudioManagerConfig::AssetPath));
    RunFrames(1);
  }

  // The file that each effect source is playing, or "".
  std::vector<std::string> Playing() const {
    std::vector<std::string> files;
    for (const auto& source :
         {audio->AUDIO_SOURCE_ONE, audio->AUDIO_SOURCE_TWO, audio->AUDIO_SOURCE_THREE}) {
      files.push_back(source->IsPlaying() ? std::filesystem::path(source->Clip()->File()).stem()
                                          : "");
    }
    return files;
  }

  // Declared before music, whose initialiser reads a source from it; both are ready before the
  // constructor's body configures the clips.
  engine::Ref<AudioManager> audio =
      Instantiate(Prefab::Template("Prefabs/AudioManager"))->Get<AudioManager>();
  engine::Ref<AudioSource> music = audio->AUDIO_SOURCE_BG;
};

TEST_F(Sound, EffectsTakeTheFirstFreeSourceAndLoopsKeepTheirs) {
  audio->PlayBugleSound();
  audio->PlayTrot();
  // 0 and 4 start nothing: the third source is still free for Crown3. The button sound then finds
  // no free source and is dropped.
  audio->PlayCrownSound(0);
  audio->PlayCrownSound(4);
  audio->PlayCrownSound(3);
  audio->PlayButtonSound();
  EXPECT_THAT(Playing(), ElementsAre("Bugle", "HorseTrot", "Crown3"));

  RunSeconds(30);
  audio->StopTrot();
  EXPECT_THAT(Playing(), ElementsAre("Bugle", "", ""));
  audio->PlayTickSound();
  RunSeconds(5);
  EXPECT_THAT(Playing(), ElementsAre("Bugle", "", "")) << "the trot's source loops no more";

  audio->PlayTrot();
  // The gallop ends both the bugle and the trot and starts on the first source, while the music
  // goes on.
  audio->PlayGallopSound();
  EXPECT_THAT(Playing(), ElementsAre("Gallop", "", ""));
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Sound, TheEffectsSwitchSilencesWhatStartsAfterIt) {
  audio->PlayBugleSound();
  DeviceSettings::SetEnabled("setting.sfx", false);
  audio->PlayButtonSound();
  const auto crowd = Make(R"({"WDAudioSourceHelper": {},
      "AudioSource": {"clip": "Audio/Crowd", "loop": true, "playOnWake": true}})");
  RunSeconds(5);
  EXPECT_THAT(Playing(), ElementsAre("Bugle", "", ""));
  EXPECT_FALSE(crowd->Get<AudioSource>()->IsPlaying());
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Sound, MusicFadesOnGameTimeAndComesBackWhole) {
  DeviceSettings::SetEnabled("setting.music", false);
  RunSeconds(2);
  // A level of 0.4 after 2 s fits a fall of 0.3 a second. At that rate 3.2 s leaves 0.04, still
  // playing, and 3.5 s is past the end, which the checks further down rely on.
  EXPECT_NEAR(music->Volume(), 0.4f, 0.01f);
  audio->StopBackgroundMusic();
  DeviceSettings::SetEnabled("setting.music", true);
  RunSeconds(4);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->Volume(), 1) << "a second fade must not take the first one's level for full";

  DeviceSettings::SetEnabled("setting.music", false);
  RunSeconds(3.2f);
  audio->PlayBackgroundMusic();
  EXPECT_TRUE(music->IsPlaying());
  RunSeconds(0.3f);
  EXPECT_FALSE(music->IsPlaying()) << "a screen cannot overrule the switch";

  DeviceSettings::SetEnabled("setting.music", true);
  // With game time stopped a fade could not advance, so the music has to stop at once.
  Time::SetScale(0);
  RunFrames(1);
  audio->StopBackgroundMusic();
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Sound, MutingOutlastsAFadeAndNewEffects) {
  audio->StopBackgroundMusic();
  RunSeconds(1);
  audio->MuteAll();
  audio->PlayBackgroundMusic();
  audio->PlayButtonSound();
  RunFrames(2);
  EXPECT_EQ(music->Volume() + audio->AUDIO_SOURCE_ONE->Volume(), 0);
  audio->UnmuteAll();
  // Both sources are back at full volume, 1 + 1.
  EXPECT_EQ(music->Volume() + audio->AUDIO_SOURCE_ONE->Volume(), 2);
}

}  // namespace
