/*
 * Starts clips through the world's Speaker and steers them afterwards through the Controls that it
 * shares with the mixer. Its own clip is tracked by the frame in which it started, one-shots only
 * by weak pointers.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/Speaker.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

COMPONENT(AudioSource) {
  schema.Field("clip", &AudioSource::_clip);
  schema.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
  schema.Field("loop", &AudioSource::_loop);
  schema.Field("playOnWake", &AudioSource::_playOnWake);
  HANDLERS(Play, Stop);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again lets it play on.
  if (clip != _clip) StopClip();
  _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  // The start moves to that of the present round: begun at frame 0 with a clip of 100 frames, at
  // frame 250 it becomes 200. This needs the old _loop, which is therefore replaced last.
  if (IsPlaying()) {
    // A loop that is let go plays its present round to the end.
    _startFrame = Time::Frame() - (Time::Frame() - _startFrame) % ClipFrames();
    _playing->loop = loop;
  } else {
    // A clip that has ended must be forgotten, or IsPlaying would answer true for it as soon as
    // _loop is set.
    _playing = nullptr;
  }
  _loop = loop;
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  ForEachSound([this](Mixer::Controls& sound) { sound.volume = _volume; });
}

void AudioSource::Play() {
  if (!_clip || !IsLive()) return;
  StopClip();
  _playing = Begin(*_clip, _loop);
  _startFrame = Time::Frame();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
  if (!clip || !IsLive()) return;
  // One-shots that have ended are cleared out here, so the list does not grow with every sound.
  std::erase_if(_oneShots, [](const auto& sound) { return sound.expired(); });
  _oneShots.push_back(Begin(*clip, false));
}

void AudioSource::Stop() {
  // The flag lets the mixer fade each sound out; dropping the pointer alone would leave it
  // playing.
  ForEachSound([](Mixer::Controls& sound) { sound.stop = true; });
  _playing = nullptr;
}

bool AudioSource::IsPlaying() const {
  return _playing && (_loop || Time::Frame() - _startFrame < ClipFrames());
}

void AudioSource::OnEnable() {
  if (_playOnWake) Play();
}

void AudioSource::OnApplicationPause(bool paused) {
  World::Current().Get<Speaker>().SetPaused(paused);
}

std::shared_ptr<Mixer::Controls> AudioSource::Begin(const AudioClip& clip, bool loop) const {
  auto controls = std::make_shared<Mixer::Controls>(_volume, loop);
  World::Current().Get<Speaker>().Play(clip, controls);
  return controls;
}

void AudioSource::StopClip() {
  if (_playing) _playing->stop = true;
  _playing = nullptr;
}

void AudioSource::ForEachSound(const std::function<void(Mixer::Controls&)>& action) {
  if (_playing) action(*_playing);
  for (const auto& oneShot : _oneShots) {
    if (const auto sound = oneShot.lock()) action(*sound);
  }
}

int64_t AudioSource::ClipFrames() const {
  // Rounded up, so a clip with any length lasts at least one frame and the remainder in SetLoop
  // never divides by 0.
  return static_cast<int64_t>(std::ceil(_clip->Seconds() * Time::FramesPerSecond));
}

}  // namespace engine
