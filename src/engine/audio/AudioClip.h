// A sound as its file holds it, WAV or Ogg Vorbis. Loading checks it and measures its length; only
// a Speaker unpacks it, so a game that runs silent does not pay for that.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  static constexpr std::array Extensions{".wav", ".ogg"};
  static std::shared_ptr<AudioClip> Decode(std::string_view bytes, const std::string& file);

  // Throws a ContentError that names `file`.
  AudioClip(std::string_view bytes, std::string file);

  const std::string& File() const { return _file; }
  std::string_view Bytes() const { return _bytes; }
  float Seconds() const { return _seconds; }

 private:
  std::string _file;
  std::string _bytes;
  float _seconds;
};

}  // namespace engine
