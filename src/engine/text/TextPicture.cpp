/*
 * Rasterises each glyph of a laid-out text, gathers the union of their boxes, then adds their
 * coverage into one image of that size. The layout's y points up and image rows run down, so Stamp
 * gets its corner with y flipped.
 */
#include "engine/text/TextPicture.h"

#include <cmath>
#include <optional>

namespace engine {
namespace {

// The least that OpenGL ES 3.0 promises.
constexpr float LargestSide = 2048;
// Keeps the edges clear in the first few mipmaps.
constexpr float Rim = 8;

Rect PlaceOf(const GlyphImage& glyph) {
  const Vec2 corner = glyph.corner;
  return {corner - Vec2(0, glyph.image.Height()), corner + Vec2(glyph.image.Width(), 0)};
}

// Joined letters overlap, so the coverage adds up.
void Stamp(const Image& glyph, Int2 corner, Image& image) {
  // Only the right and bottom can be cut, as the rim keeps corners positive. A glyph wholly
  // outside gets a negative size and no loop runs.
  const Int2 size = glm::min(glyph.Size(), image.Size() - corner);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      uint8_t& alpha = image.At(corner.x + x, corner.y + y).a;
      alpha = std::min(alpha + glyph.At(x, y).a, UINT8_MAX);
    }
  }
}

}  // namespace

TextPicture TextPicture::Paint(const Font& font, const TextLayout& layout) {
  std::vector<GlyphImage> glyphs;
  std::optional<Rect> ink;
  for (const auto& [face, index, pen] : layout.Glyphs()) {
    GlyphImage glyph = font.Face(face).Rasterise(index, layout.FontSize(), font.Style(face),
                                                 /*shift=*/glm::fract(pen.x), /*outline=*/0);
    if (glyph.image.IsEmpty()) continue;
    // The rasteriser already has the fraction of x as its shift, so only the whole part is added:
    // 10.3 gives shift 0.3 and 10.
    glyph.corner += Int2(std::floor(pen.x), std::round(pen.y));
    ink = PlaceOf(glyph).Union(ink.value_or(PlaceOf(glyph)));
    glyphs.push_back(std::move(glyph));
  }
  if (!ink) return {};

  const Vec2 size = glm::min(ink->Size() + 2 * Rim, LargestSide);
  const Vec2 topLeft{ink->min.x - Rim, ink->max.y + Rim};
  TextPicture picture{Image(size.x, size.y, Colors::White.WithAlpha(0)),
                      {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}};
  for (const GlyphImage& glyph : glyphs) {
    Stamp(glyph.image, (glyph.corner - Int2(topLeft)) * Int2(1, -1), picture.image);
  }
  return picture;
}

}  // namespace engine
