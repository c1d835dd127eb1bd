// A text broken into lines and placed in a box. Lengths are in the box's units, whatever a pixel
// is; the origin is the box's top left corner, and y is up.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/text/ShapedText.h"

namespace engine {

// Start and End are left and right, or the other way round where the text runs right to left.
enum class TextAlign { Left, Centre, Right, Start, End };
enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(TextAlign, Left, Centre, Right, Start, End)
ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

struct TextFormat {
  static constexpr float Unbounded = std::numeric_limits<float>::infinity();

  float size = 22;
  // A text that does not fit shrinks as far as this, and is then cut off with an ellipsis.
  float minSize = 14;
  Vec2 box{Unbounded};
  int maxLines = 0;  // 0 for as many as fit.
  TextAlign align = TextAlign::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineHeight = 1.2f;  // In ems.
  float letterSpacing = 0;  // In ems.

  bool operator==(const TextFormat&) const = default;
};

class TextLayout {
 public:
  struct Glyph {
    int face;
    unsigned index;
    Vec2 pen;
  };

  TextLayout() = default;
  TextLayout(const Font& font, std::string_view text, const TextFormat& format);

  // In visual order, line by line.
  const std::vector<Glyph>& Glyphs() const { return _glyphs; }
  // After shrinking.
  float FontSize() const { return _fontSize; }
  // Of the text itself.
  Vec2 Size() const { return _size; }
  int LineCount() const { return _lineCount; }
  // Something was cut off, or a word had to be split.
  bool Overflows() const { return _overflows; }

  // The middle of the caret that stands before the code point `index`.
  Vec2 Caret(size_t index) const { return _carets[std::min(index, _carets.size() - 1)]; }
  size_t NearestCaret(Vec2 point) const;

 private:
  struct Line {
    int begin;
    int end;  // Without the blanks at which it was broken.
    float width;
  };
  struct Lines {
    std::vector<Line> all;
    bool splitsWord = false;
  };

  float Width(const ShapedText::Cell& cell) const;
  Lines Break(const ShapedText& text) const;
  size_t LinesThatFit() const;
  ShapedText CutOff(const Font& font, std::u32string codes, const ShapedText& text,
                    Lines& lines) const;
  void Place(const ShapedText& text, const std::vector<Line>& lines);
  float LineStart(float width, bool isRightToLeft) const;

  TextFormat _format;
  std::vector<Glyph> _glyphs;
  std::vector<Vec2> _carets{Vec2(0)};
  float _fontSize = 0;
  Vec2 _size{0};
  int _lineCount = 0;
  bool _overflows = false;
};

}  // namespace engine
