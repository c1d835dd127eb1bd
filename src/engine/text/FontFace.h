// One font file. Lengths are in ems and unhinted, so a layout holds at every size.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/Image.h"

struct hb_font_t;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// How a face stands in for a weight or slant that it lacks.
struct FaceStyle {
  float embolden = 0;  // In ems.
  float slant = 0;     // x per y.
  float scale = 1;
};

struct GlyphImage {
  Image image;     // White, with the coverage as alpha.
  Int2 corner{0};  // Its top left from the pen, y up.
};

class FontFace {
 public:
  // Also packed, as the bake stores them: "Fonts/wqy-microhei.ttc.br".
  static constexpr std::array Extensions{".ttf", ".ttc", ".ttf.br", ".ttc.br"};
  static std::shared_ptr<FontFace> Decode(std::string_view bytes, const std::string& file);

  FontFace(std::string_view bytes, const std::string& file);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool Has(char32_t code) const;
  hb_font_t* Shaper() const { return _shaper; }
  float UnitsPerEm() const;

  // `shift` moves the glyph right by a part of a pixel; `outline` grows it on every side.
  GlyphImage Rasterise(unsigned glyph, float pixelsPerEm, const FaceStyle& style, float shift,
                       float outline) const;

 private:
  std::string _bytes;
  std::shared_ptr<FT_LibraryRec_> _library;
  FT_FaceRec_* _face = nullptr;
  hb_font_t* _shaper = nullptr;
};

}  // namespace engine
