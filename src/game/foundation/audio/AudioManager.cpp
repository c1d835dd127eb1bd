#include "game/foundation/audio/AudioManager.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/DeviceSettings.h"
#include "game/race/Tunables.h"

using Wendrel::Utils::DeviceSettings;

namespace {

constexpr float FadePerSecond = 0.3f;

}  // namespace

COMPONENT(AudioManager) {
  FIELDS(AUDIO_SOURCE_ONE, AUDIO_SOURCE_TWO, AUDIO_SOURCE_THREE, AUDIO_SOURCE_BG, BGMUSIC_FE);
}

bool AudioManager::IsMusicEnabled() { return DeviceSettings::IsEnabled(MusicSettingKey, true); }
bool AudioManager::AreSfxEnabled() { return DeviceSettings::IsEnabled(SFXSettingKey, true); }

void AudioManager::WDAwake() { instance = this; }

void AudioManager::WDStart() {
  PlayBackgroundMusic();
  DeviceSettings::OnSettingChanged.Subscribe(this, &AudioManager::HandleOnSettingChanged);
}

void AudioManager::HandleOnSettingChanged(std::string_view settingName, bool settingValue) {
  if (settingName != MusicSettingKey) return;
  settingValue ? PlayBackgroundMusic() : StopBackgroundMusic();
}

void AudioManager::PlayCrownSound(int idx) {
  constexpr std::array Crowns{&Clips::CROWN_1, &Clips::CROWN_2, &Clips::CROWN_3};
  if (idx >= 1 && idx <= std::ssize(Crowns)) PlayClip(Crowns[idx - 1]);
}

void AudioManager::PlayGallopSound() {
  StopAllSoundEffects();
  PlayClip(&Clips::GALLOP, true);
}

void AudioManager::StopTrot() {
  for (const auto& source : EffectSources()) {
    if (config && source->Clip() == config->HORSE_TROT) source->Stop();
  }
}

void AudioManager::StopAllSoundEffects() {
  for (const auto& source : EffectSources()) source->Stop();
}

void AudioManager::PlayClip(Clips::Clip Clips::*which, bool looping) {
  if (!config || !Tunables::USE_AUDIO || !AreSfxEnabled()) return;
  const Clips::Clip& clip = (*config).*which;
  for (const auto& source : EffectSources()) {
    if (source->IsPlaying()) continue;
    source->SetClip(clip);
    source->SetLoop(looping);
    source->Play();
    return;
  }
  GetObject().Get<AudioSource>()->PlayOneShot(clip);
}

std::array<Ref<AudioSource>, 3> AudioManager::EffectSources() const {
  return {AUDIO_SOURCE_ONE, AUDIO_SOURCE_TWO, AUDIO_SOURCE_THREE};
}

void AudioManager::SetVolume(float volume) {
  for (const auto& source : EffectSources()) source->SetVolume(volume);
  _musicVolume = volume;
  ApplyMusicVolume();
}

void AudioManager::PlayBackgroundMusic() {
  // A screen that asks for music must not cancel the fade of a player who has switched it off.
  if (!IsMusicEnabled()) return;
  EndFade();
  if (AUDIO_SOURCE_BG->IsPlaying()) return;
  AUDIO_SOURCE_BG->SetClip(BGMUSIC_FE);
  AUDIO_SOURCE_BG->Play();
}

void AudioManager::StopBackgroundMusic() {
  if (Time::Scale() <= 0) {
    AUDIO_SOURCE_BG->Stop();
    EndFade();
  } else if (!_fade.IsRunning()) {
    _fade = StartRoutine(FadeOutMusic());
  }
}

Routine AudioManager::FadeOutMusic() {
  while (_fadeLevel > 0) {
    _fadeLevel -= FadePerSecond * Time::Delta();
    ApplyMusicVolume();
    co_await NextFrame();
  }
  AUDIO_SOURCE_BG->Stop();
  EndFade();
}

void AudioManager::EndFade() {
  _fade.Stop();
  _fadeLevel = 1;
  ApplyMusicVolume();
}

void AudioManager::ApplyMusicVolume() { AUDIO_SOURCE_BG->SetVolume(_musicVolume * _fadeLevel); }
