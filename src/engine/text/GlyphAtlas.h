// The one texture that holds every glyph in use, each drawn at the size in pixels at which it
// shows.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/scene/System.h"
#include "engine/text/TextLayout.h"

namespace engine {

class GlyphAtlas : public System {
 public:
  struct Quad {
    Rect place;  // In the layout's units.
    Rect uv;     // min belongs to the lower left corner.
  };

  GlyphAtlas();

  // The layout's glyphs, moved by `origin` and grown by `outline`, both in its units. They are
  // sharp when the point (0, 0) lies on a pixel's corner and a unit has `pixelsPerUnit` pixels.
  std::vector<Quad> Quads(const std::shared_ptr<Font>& font, const TextLayout& layout, Vec2 origin,
                          float pixelsPerUnit, float outline = 0);

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  // When the texture is full it starts afresh, which voids all earlier quads and changes this.
  int Generation() const { return _generation; }

 private:
  // Font, face, glyph, size, shift and outline; the last three in quarters of a pixel.
  using Key = std::tuple<std::shared_ptr<Font>, int, unsigned, int, int, int>;

  const Quad& Find(const Key& key);
  Int2 Allocate(Int2 size);
  void StartAfresh();

  std::shared_ptr<Texture> _texture;
  std::map<Key, Quad> _glyphs;  // Placed in pixels from the pen.
  Int2 _cursor{0};
  int _shelfHeight = 0;
  int _generation = 0;
  int64_t _startedInFrame = 0;
};

}  // namespace engine
