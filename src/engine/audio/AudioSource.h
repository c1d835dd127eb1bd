// Plays clips, in real time whatever the time scale. Whether it is playing is counted in frames and
// never asked of the device, so the game behaves alike with and without one. It falls silent when
// it is disabled or destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  // Another clip stops the one that is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // Both also hold for what is already playing. The volume goes from 0 to 1.
  void SetLoop(bool loop);
  bool Loops() const { return _loop; }
  void SetVolume(float volume);
  float Volume() const { return _volume; }
  // Whether it starts by itself each time it comes alive.
  void SetPlayOnWake(bool playOnWake) { _playOnWake = playOnWake; }

  // From the start. Nothing happens without a clip or on a source that is not live.
  void Play();
  // Once, over whatever else it plays.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
  // Ends its one-shots too.
  void Stop();
  // Of its own clip; one-shots do not count.
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

  std::shared_ptr<Mixer::Controls> Begin(const AudioClip& clip, bool loop) const;
  void StopClip();
  void ForEachSound(const std::function<void(Mixer::Controls&)>& action);
  int64_t ClipFrames() const;

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1;
  bool _loop = false;
  bool _playOnWake = false;
  std::shared_ptr<Mixer::Controls> _playing;
  int64_t _startFrame = 0;
  std::vector<std::weak_ptr<Mixer::Controls>> _oneShots;  // The mixer holds them while they last.
};

}  // namespace engine
