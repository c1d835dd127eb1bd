// A typeface as labels name it: a list of faces, of which the first that has a character draws it.
// content/Fonts/ describes them. A fallback is loaded when it is first needed.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

class Font : public std::enable_shared_from_this<Font> {
 public:
  static constexpr std::array Extensions{".json"};
  static std::shared_ptr<Font> Decode(std::string_view bytes, const std::string& file);

  // Labels that name this font are drawn with `replacement`, from the next Translation::Set on.
  // Whoever sets it keeps it alive.
  void SetReplacement(const std::shared_ptr<Font>& replacement) { _replacement = replacement; }
  // The replacement, or without one the font itself.
  std::shared_ptr<Font> InUse();

  // The index of the face that draws `code`, or -1 when none has it.
  int FaceFor(char32_t code) const;
  const FontFace& Face(int index) const;
  // The faces after the first are read when a character first needs them. These read now those
  // that the text needs, or all, for a stretch of the game that must not wait for the disk; the
  // others stay unread, since a fallback for other scripts is several megabytes.
  void ReadFacesFor(std::string_view text) const;
  void ReadAllFaces() const;
  // Whether the face has been read.
  bool HasRead(int index) const { return _faces[index].face != nullptr; }
  const FaceStyle& Style(int index) const { return _faces[index].style; }

 private:
  struct Entry {
    std::string path;
    FaceStyle style;
    mutable std::shared_ptr<FontFace> face;
  };
  std::vector<Entry> _faces;
  std::weak_ptr<Font> _replacement;
};

}  // namespace engine
