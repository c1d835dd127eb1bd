/*
 * Opens one font file in two libraries: FreeType answers which characters it has and draws glyphs,
 * while HarfBuzz gets a font of its own for shaping. Both read the same bytes in memory, which the
 * object holds for as long as they live. Rasterise takes a glyph's outline, styles and shifts it,
 * optionally grows it, and turns it into a white image with coverage as alpha.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include <hb.h>

#include "engine/base/ContentError.h"
#include "engine/base/Files.h"
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

// FreeType's 26.6 format: 1.5 pixels become 96.
FT_Pos ToSubpixels(float pixels) { return std::lround(pixels * 64); }
// FreeType's 16.16 format: a slant of 0.25 becomes 16384.
FT_Fixed ToFixed(float value) { return std::lround(value * 65536); }

// Replaces the glyph by its outer border, hence the reference. If no stroker can be made, the
// glyph keeps its size.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  GlyphImage result{Image(bitmap.width, bitmap.rows, Colors::White), {glyph.left, glyph.top}};
  for (int y = 0; y < result.image.Height(); ++y) {
    for (int x = 0; x < result.image.Width(); ++x) {
      // Rows lie `pitch` bytes apart, which need not equal the width.
      result.image.At(x, y).a = bitmap.buffer[y * bitmap.pitch + x];
    }
  }
  return result;
}

}  // namespace

std::shared_ptr<FontFace> FontFace::Decode(std::string_view bytes, const std::string& file) {
  return std::make_shared<FontFace>(bytes, file);
}

// The bytes are kept as a member because neither library copies them. They are declared first and
// so destroyed last.
FontFace::FontFace(std::string_view bytes, const std::string& file)
    : _bytes(file.ends_with(".br") ? Unpacked(bytes, file) : std::string(bytes)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw ContentError(file, "FreeType does not start");
  // Owned from here on, so that a throw further down still releases the library.
  _library.reset(library, FT_Done_FreeType);
  const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
  // Index 0 takes the first font of a collection. A font with bitmaps only is refused, since
  // Rasterise works on outlines.
  if (FT_New_Memory_Face(library, data, std::ssize(_bytes), 0, &_face) != 0 ||
      !FT_IS_SCALABLE(_face)) {
    throw ContentError(file, "not a usable font");
  }
  hb_blob_t* blob =
      hb_blob_create(_bytes.data(), _bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  _shaper = hb_font_create(face);
  // The font holds its own reference to the face, and the face to the blob, so these two can be
  // let go.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

// The library takes its face with it.
FontFace::~FontFace() { hb_font_destroy(_shaper); }

// Glyph 0 is the one that stands for a missing character.
bool FontFace::Has(char32_t code) const { return FT_Get_Char_Index(_face, code) != 0; }

float FontFace::UnitsPerEm() const { return _face->units_per_EM; }

GlyphImage FontFace::Rasterise(unsigned glyph, float pixelsPerEm, const FaceStyle& style,
                               float shift, float outline) const {
  constexpr int OnePixelPerPoint = 72;
  // At 72 dots per inch a point is a pixel, so 20 pixels at a scale of 0.9 are passed as 18 * 64 =
  // 1152. The size belongs to the shared face and is set anew for each glyph.
  FT_Set_Char_Size(_face, 0, ToSubpixels(pixelsPerEm * style.scale), OnePixelPerPoint,
                   OnePixelPerPoint);
  if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  FT_Outline* shape = &_face->glyph->outline;
  FT_Outline_Embolden(shape, ToSubpixels(style.embolden * pixelsPerEm));
  // x grows by slant * y: with 0.2, a point 10 pixels above the baseline moves 2 to the right, and
  // the baseline stays put.
  const FT_Matrix slant{ToFixed(1), ToFixed(style.slant), 0, ToFixed(1)};
  FT_Outline_Transform(shape, &slant);
  FT_Outline_Translate(shape, ToSubpixels(shift), 0);

  FT_Glyph copy = nullptr;
  if (FT_Get_Glyph(_face->glyph, &copy) != 0) return {};
  if (outline > 0) Grow(_library.get(), copy, outline);
  GlyphImage result;
  // On success the outline is freed and `copy` points to the bitmap; on failure it is still the
  // outline. Either way one release follows.
  if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    result = ToImage(*reinterpret_cast<FT_BitmapGlyph>(copy));
  }
  FT_Done_Glyph(copy);
  return result;
}

}  // namespace engine
