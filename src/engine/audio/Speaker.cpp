/*
 * Opens the sound device, lets its callback pull samples from the mixer, and unpacks clips into
 * the form that the mixer adds up. Until Open has succeeded, Play does nothing and unpacks
 * nothing.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/base/ContentError.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// 23 ms: short enough for a tap to be heard at once, long enough for a busy machine.
constexpr int BufferLength = 1024;

// The size is in bytes: 4096 of them are 2048 samples, or 1024 stereo frames.
void Fill(void* mixer, Uint8* buffer, int size) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<int16_t*>(buffer), size / sizeof(int16_t)});
}

}  // namespace

Speaker::~Speaker() {
  if (!_isOpen) return;
  // The hook goes first, so that the device's thread no longer calls a mixer about to be
  // destroyed.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::Open() {
  if (_isOpen) return true;
  // With no changes allowed, SDL converts for the device, and the mixer can rely on its own rate,
  // channels and 16-bit samples.
  constexpr int NoFormatChanges = 0;
  _isOpen = Mix_OpenAudioDevice(Mixer::SampleRate, AUDIO_S16SYS, Mixer::Channels, BufferLength,
                                nullptr, NoFormatChanges) == 0;
  if (_isOpen) {
    // SDL_mixer's own channels can neither glide nor begin to loop while they play.
    Mix_HookMusic(Fill, &_mixer);
  } else {
    Log::Info(fmt::format("No sound device, so the game runs silent: {}", Mix_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return _isOpen;
}

void Speaker::Play(const AudioClip& clip, std::shared_ptr<const Mixer::Controls> controls) {
  if (_isOpen) Log::Guard("playing a sound", [&] { _mixer.Play(Unpack(clip), controls); });
}

std::shared_ptr<const Mixer::Samples> Speaker::Unpack(const AudioClip& clip) {
  // A reference into the map, filled at the end. If unpacking throws, the entry stays empty and
  // the next call tries again.
  auto& samples = _unpacked[clip.File()];
  if (samples) return samples;
  const std::string_view bytes = clip.Bytes();
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(
      Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true),
      Mix_FreeChunk);
  if (!chunk) throw ContentError(clip.File(), Mix_GetError());
  const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
  // The chunk has been converted to the format of the open device, hence the 16-bit view. The
  // samples are copied, as the chunk is freed on return.
  return samples = std::make_shared<Mixer::Samples>(first, first + chunk->alen / sizeof(int16_t));
}

}  // namespace engine
