/*
 * Builds a font from a JSON list of faces and reads the face files as they are needed. Decode
 * stores a path and a style for each entry and loads only the first; Face loads another on its
 * first use and keeps it, so even const calls fill this cache. FaceFor walks the list in order
 * through Face, and so reads fallbacks until one has the character.
 */
#include "engine/text/Font.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/JsonView.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

constexpr char32_t DeleteCode = 0x7F;
constexpr char32_t FirstPrintedAfterDelete = 0xA0;

}  // namespace

std::shared_ptr<Font> Font::Decode(std::string_view bytes, const std::string& file) {
  auto font = std::make_shared<Font>();
  const JsonView faces = JsonView::Parse(bytes, file)["faces"];
  for (const JsonView& face : faces.Elements()) {
    face.AllowOnly({"file", "embolden", "slant", "scale"});
    const auto path = face.Get<std::string>("file");
    // Checked for each entry now, since a fallback itself may not be loaded until much later.
    if (!Assets::Exists<FontFace>(path)) face["file"].Fail("missing asset");
    font->_faces.push_back(
        {path, {face.Get("embolden", 0.f), face.Get("slant", 0.f), face.Get("scale", 1.f)}});
  }
  if (font->_faces.empty()) faces.Fail("expected at least one face");
  font->Face(0);
  return font;
}

// A replacement that has been destroyed counts as none, since the weak pointer then locks to null.
std::shared_ptr<Font> Font::InUse() {
  const auto replacement = _replacement.lock();
  return replacement ? replacement : shared_from_this();
}

int Font::FaceFor(char32_t code) const {
  for (int index = 0; index < std::ssize(_faces); ++index) {
    if (Face(index).Has(code)) return index;
  }
  return -1;
}

void Font::ReadFacesFor(std::string_view text) const {
  // Each code point once, since a language's whole table may come.
  std::u32string codes = Unicode::Decode(text);
  std::ranges::sort(codes);
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  for (const char32_t code : codes) {
    // As the shaping skips them.
    const bool isControl = code < U' ' || (code >= DeleteCode && code < FirstPrintedAfterDelete);
    // Called for its side effect: the faces searched stay loaded. A character that no face has
    // reads them all.
    if (!isControl) FaceFor(code);
  }
}

void Font::ReadAllFaces() const {
  for (int index = 0; index < std::ssize(_faces); ++index) Face(index);
}

const FontFace& Font::Face(int index) const {
  const Entry& entry = _faces[index];
  if (!entry.face) entry.face = Assets::Get<FontFace>(entry.path);
  return *entry.face;
}

}  // namespace engine
