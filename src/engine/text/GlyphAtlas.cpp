#include "engine/text/GlyphAtlas.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int FirstSide = 1024;
constexpr int LargestSide = 2048;
// A texture that fills sooner than this after it started holds less than one screen needs.
constexpr int64_t FramesOfOneScreen = 120;
// Larger text is stretched, lest a few letters fill the texture.
constexpr float LargestPixelsPerEm = 256;
constexpr int Quarters = 4;
// A clear rim, so that filtering fades a glyph out instead of reaching its neighbour.
constexpr int Rim = 1;

int ToQuarters(float pixels) { return static_cast<int>(std::lround(pixels * Quarters)); }
float FromQuarters(int quarters) { return static_cast<float>(quarters) / Quarters; }

}  // namespace

GlyphAtlas::GlyphAtlas() : System(Order::Ui), _texture(std::make_shared<Texture>(Image())) {
  // Glyphs are white; only their alpha tells them apart.
  _texture->ClearToAlpha(Int2(FirstSide));
}

std::vector<GlyphAtlas::Quad> GlyphAtlas::Quads(const std::shared_ptr<Font>& font,
                                                const TextLayout& layout, Vec2 origin,
                                                float pixelsPerUnit, float outline) {
  const float density = std::min(pixelsPerUnit, LargestPixelsPerEm / layout.FontSize());
  std::vector<Quad> quads;
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
    const Vec2 exact = (origin + glyph.pen) * density;
    const Vec2 pen{std::floor(exact.x), std::round(exact.y)};
    const int shift = static_cast<int>((exact.x - pen.x) * Quarters);
    const Quad& found =
        Find({font, glyph.face, glyph.index, ToQuarters(layout.FontSize() * density), shift,
              ToQuarters(outline * density)});
    if (found.place.IsEmpty()) continue;
    quads.push_back(
        {{(pen + found.place.min) / density, (pen + found.place.max) / density}, found.uv});
  }
  return quads;
}

const GlyphAtlas::Quad& GlyphAtlas::Find(const Key& key) {
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

  const auto& [font, face, index, size, shift, outline] = key;
  const GlyphImage glyph = font->Face(face).Rasterise(index, FromQuarters(size), font->Style(face),
                                                      FromQuarters(shift), FromQuarters(outline));
  const Int2 padded = glyph.image.Size() + 2 * Rim;
  if (glyph.image.IsEmpty() || std::max(padded.x, padded.y) > FirstSide) return _glyphs[key] = {};

  const Int2 corner = Allocate(padded);
  _texture->Paste(glyph.image, corner + Rim);
  const Vec2 side = _texture->Size();
  const Vec2 lowerLeft{glyph.corner.x - Rim, glyph.corner.y + Rim - padded.y};
  return _glyphs[key] = {{lowerLeft, lowerLeft + Vec2(padded)},
                         {Vec2(corner.x, corner.y + padded.y) / side,
                          Vec2(corner.x + padded.x, corner.y) / side}};
}

Int2 GlyphAtlas::Allocate(Int2 size) {
  if (_cursor.x + size.x > _texture->Size().x)
    _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
  if (_cursor.y + size.y > _texture->Size().y) StartAfresh();
  _shelfHeight = std::max(_shelfHeight, size.y);
  return std::exchange(_cursor, _cursor + Int2(size.x, 0));
}

void GlyphAtlas::StartAfresh() {
  // One that took long to fill held the glyphs of many screens gone by, most of them needed no
  // more, and starts again at the first size, which the glyphs of a screen fit.
  const bool hasFilledSoon =
      Time::Frame() - std::exchange(_startedInFrame, Time::Frame()) < FramesOfOneScreen;
  const int side = hasFilledSoon ? std::min(_texture->Size().x * 2, LargestSide) : FirstSide;
  _texture->ClearToAlpha(Int2(side));
  _glyphs.clear();
  _cursor = Int2(0);
  _shelfHeight = 0;
  ++_generation;
}

}  // namespace engine
