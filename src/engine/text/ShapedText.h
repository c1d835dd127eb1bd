// A text turned into glyphs, still in reading order and in ems. This is the one place where Arabic
// letters are joined; lines are broken and put in visual order afterwards, by TextLayout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

class ShapedText {
 public:
  struct Glyph {
    int face;
    unsigned index;
    Vec2 offset;  // From the left edge of its cell.
  };

  // One code point. Where several make one shape, the first carries its glyphs and its width.
  struct Cell {
    char32_t code = 0;
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0;
    int8_t level = 0;  // Odd where the text runs right to left.
    bool isInRightToLeftParagraph = false;
    bool mayStartLine = false;
  };

  ShapedText(const Font& font, std::u32string_view text);

  const std::vector<Cell>& Cells() const { return _cells; }
  const std::vector<Glyph>& Glyphs() const { return _glyphs; }

 private:
  struct Run {
    int begin;
    int end;
    int face;
    uint32_t script;
  };

  void FindDirections(std::u32string_view text);
  std::vector<Run> SplitIntoRuns(const Font& font) const;
  void Shape(const Font& font, std::u32string_view text, const Run& run);

  std::vector<Cell> _cells;
  std::vector<Glyph> _glyphs;
};

}  // namespace engine
