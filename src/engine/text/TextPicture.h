// A whole text in a picture of its own. Unlike the glyph atlas it can have mipmaps, which a text
// needs when it is seen from afar or aslant.
#pragma once

#include "engine/base/Image.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TextPicture {
  // One pixel to each of the layout's units. What lies beyond the largest texture is cut off.
  static TextPicture Paint(const Font& font, const TextLayout& layout);

  Image image;  // White, with the coverage as alpha. Empty when there is nothing to see.
  Rect place;   // In the layout.
};

}  // namespace engine
