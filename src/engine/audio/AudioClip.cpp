/*
 * Checks a sound and measures its length as the clip is made. The first four bytes choose between
 * the Ogg and the WAV reader, and a reader's 0 becomes a ContentError. Only the packed bytes are
 * kept.
 */
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <SDL.h>
#include <stb_vorbis.h>

#include "engine/base/ContentError.h"

namespace engine {
namespace {

// Both answer 0 for what they cannot read.
float WavSeconds(std::string_view bytes) {
  // Left to itself, SDL plays what there is of a file that was cut short.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!SDL_LoadWAV_RW(stream, true, &format, &samples, &size)) return 0;
  // Only the size and the format matter from here on.
  SDL_FreeWAV(samples);
  // Bytes divided by the bytes of one frame: 16-bit stereo takes 4, so 176400 bytes are 44100
  // frames, one second at 44100 Hz.
  const Uint32 count = size / (SDL_AUDIO_BITSIZE(format.format) / CHAR_BIT * format.channels);
  return static_cast<float>(count) / static_cast<float>(format.freq);
}

float OggSeconds(std::string_view bytes) {
  const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream(
      stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                             static_cast<int>(bytes.size()), nullptr, nullptr),
      stb_vorbis_close);
  return stream ? stb_vorbis_stream_length_in_seconds(stream.get()) : 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, const std::string& file) {
  return std::make_shared<AudioClip>(bytes, file);
}

AudioClip::AudioClip(std::string_view bytes, std::string file)
    : _file(std::move(file)),
      _bytes(bytes),
      _seconds(bytes.starts_with("OggS") ? OggSeconds(bytes) : WavSeconds(bytes)) {
  // This also turns away a sound that can be read but has no samples.
  if (_seconds <= 0) throw ContentError(_file, "the sound is damaged, or neither WAV nor Ogg");
}

}  // namespace engine
