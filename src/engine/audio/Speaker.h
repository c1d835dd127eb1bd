// The world's way out to the sound device. Until it is opened, and wherever there is no device, it
// takes sounds and plays nothing; the game cannot tell the difference.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/System.h"

namespace engine {

class Speaker : public System {
 public:
  Speaker() : System(Order::Audio) {}
  ~Speaker() override;

  // Answers whether there is a device.
  bool Open();
  void Play(const AudioClip& clip, std::shared_ptr<const Mixer::Controls> controls);
  void SetPaused(bool paused) { _mixer.SetPaused(paused); }

  // The clip in the mixer's format. Needs the device; throws a ContentError.
  std::shared_ptr<const Mixer::Samples> Unpack(const AudioClip& clip);

 private:
  Mixer _mixer;
  std::map<std::string, std::shared_ptr<const Mixer::Samples>> _unpacked;  // By file.
  bool _isOpen = false;
};

}  // namespace engine
