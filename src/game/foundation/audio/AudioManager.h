// The game's one sound service: effects on three sources and the menu music on a fourth, within the
// player's switches. Its template is "Prefabs/AudioManager".
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "game/Engine.h"
#include "game/foundation/audio/AudioManagerConfig.h"
#include "game/foundation/core/WDBehaviour.h"

class AudioManager : public WDBehaviour {
 public:
  static constexpr std::string_view MusicSettingKey = "setting.music";
  static constexpr std::string_view SFXSettingKey = "setting.sfx";
  static inline Ref<AudioManager> instance;

  static void Describe(Schema<AudioManager>& schema);
  static bool IsMusicEnabled();
  static bool AreSfxEnabled();

  // No effect plays before this.
  void ConfigureClips(std::shared_ptr<const AudioManagerConfig> clips) {
    config = std::move(clips);
  }

  void PlayButtonSound() { PlayClip(&Clips::BUTTON); }
  // The button sound from anywhere; nothing before the audio manager is there.
  static void ButtonSound() {
    if (instance) instance->PlayButtonSound();
  }
  void PlayTickSound() { PlayClip(&Clips::TICK); }
  void PlayTokenSound() { PlayClip(&Clips::TICK); }
  void PlayPopupOpen() { PlayClip(&Clips::POPUP_OPEN); }
  void PlayWhooshSound() { PlayClip(&Clips::WHOOSH); }
  void PlayCountdownSound() { PlayClip(&Clips::COUNTDOWN); }
  void PlayCountdownFinishSound() { PlayClip(&Clips::COUNTDOWNFINISH); }
  void PlayGateOpenSound() { PlayClip(&Clips::BELL_RING); }
  void PlayGateClose() { PlayClip(&Clips::GATE_CLOSE); }
  void PlayZoomSound() { PlayClip(&Clips::ZOOM); }
  void PlayStallorySound() { PlayClip(&Clips::STALLORY); }
  void PlayWinStinger() { PlayClip(&Clips::STINGER_WIN); }
  void PlayLoseStinger() { PlayClip(&Clips::STINGER_LOSE); }
  void PlayCountupSound() { PlayClip(&Clips::COUNT_UP); }
  void PlayRatingCountupSound() { PlayClip(&Clips::RATING_COUNTUP); }
  void PlayHorseSnort() { PlayClip(&Clips::HORSE_SNORT); }
  void PlayNeighSnort() { PlayClip(&Clips::HORSE_NEIGH_SNORT); }
  void PlayBabyNeigh() { PlayClip(&Clips::BABY_NEIGH); }
  void PlayDingNeigh() { PlayClip(&Clips::DING_NEIGH); }
  void PlayMysteryBoxDrop() { PlayClip(&Clips::MYSTERY_BOX_DROP); }
  void PlayMysteryBoxOpen() { PlayClip(&Clips::MYSTERY_BOX_OPEN); }
  void PlayEnergySpend() { PlayClip(&Clips::ENERGY_SPEND); }
  void PlayDailyBonusRewind() { PlayClip(&Clips::DAILYBONUS_REWIND); }
  void PlayWhipPerfect() { PlayClip(&Clips::WHIP_PERFECT); }
  void PlayWhipGood() { PlayClip(&Clips::WHIP_GOOD); }
  void PlayWhipBad() { PlayClip(&Clips::WHIP_BAD); }
  void PlayWhipVeryBad() { PlayClip(&Clips::WHIP_VERYBAD); }
  // From 1 to 3; any other plays nothing.
  void PlayCrownSound(int idx);

  // These three loop until they are stopped. The gallop first silences every other effect.
  void PlayBugleSound() { PlayClip(&Clips::BUGLE, true); }
  void PlayTrot() { PlayClip(&Clips::HORSE_TROT, true); }
  void PlayGallopSound();
  void StopTrot();
  void StopAllSoundEffects();

  void MuteAll() { SetVolume(0); }
  void UnmuteAll() { SetVolume(1); }

  void PlayBackgroundMusic();
  // Fades the music out; while game time stands still it stops at once.
  void StopBackgroundMusic();

  Ref<AudioSource> AUDIO_SOURCE_ONE;
  Ref<AudioSource> AUDIO_SOURCE_TWO;
  Ref<AudioSource> AUDIO_SOURCE_THREE;
  Ref<AudioSource> AUDIO_SOURCE_BG;
  std::shared_ptr<AudioClip> BGMUSIC_FE;
  std::shared_ptr<const AudioManagerConfig> config;

 private:
  using Clips = AudioManagerConfig;

  void WDAwake() override;
  void WDStart() override;
  void HandleOnSettingChanged(std::string_view settingName, bool settingValue);
  void PlayClip(Clips::Clip Clips::*which, bool looping = false);
  std::array<Ref<AudioSource>, 3> EffectSources() const;
  void SetVolume(float volume);
  Routine FadeOutMusic();
  void EndFade();
  void ApplyMusicVolume();

  RoutineHandle _fade;
  // Kept apart, so that muting and fading cannot undo one another.
  float _musicVolume = 1;
  float _fadeLevel = 1;
};
