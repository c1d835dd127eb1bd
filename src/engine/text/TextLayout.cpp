/*
 * Fits a text into a box: it shapes the text once, breaks it into lines, and shrinks the font
 * until the lines fit or the smallest size is reached. What is still too long is cut off with an
 * ellipsis and shaped again. Place then turns the lines into glyph positions and carets. Shaping
 * is in ems, so Break can run again at each size on the same shaped text, but Width, Break and
 * LinesThatFit depend on the current _fontSize.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/text/Unicode.h"

namespace engine {
namespace {

// Lines are centred on their capitals, since most of the game's texts have nothing else.
constexpr float CapHeight = 0.711f;
// Keeps rounding from rejecting a text that fills its box exactly.
constexpr float Slack = 0.01f;
// More than any box can show. It bounds the work that a text from outside can cause.
constexpr size_t MaxCodePoints = 8192;

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u3000'; }

// The cells of one line from left to right: from the deepest level outwards, each run is reversed.
std::vector<int> VisualOrder(const std::vector<ShapedText::Cell>& cells, int begin, int end) {
  std::vector<int> order(end - begin);
  std::iota(order.begin(), order.end(), begin);
  int deepest = 0;
  for (const int index : order) deepest = std::max<int>(deepest, cells[index].level);
  // With levels 1 1 2 2 1, level 2 gives 0 1 3 2 4 and level 1 then gives 4 2 3 1 0: the inner run
  // is reversed twice and reads left to right again.
  for (int level = deepest; level > 0; --level) {
    const auto isIn = [&](int index) { return cells[index].level >= level; };
    for (auto run = order.begin(); (run = std::find_if(run, order.end(), isIn)) != order.end();) {
      const auto runEnd = std::find_if_not(run, order.end(), isIn);
      std::reverse(run, runEnd);
      run = runEnd;
    }
  }
  return order;
}

}  // namespace

TextLayout::TextLayout(const Font& font, std::string_view text, const TextFormat& format)
    : _format(format), _fontSize(format.size) {
  const std::u32string codes = Unicode::Decode(text).substr(0, MaxCodePoints);
  const ShapedText shaped(font, codes);
  Lines lines = Break(shaped);
  const auto fits = [&] { return !lines.splitsWord && lines.all.size() <= LinesThatFit(); };
  while (!fits() && _fontSize > format.minSize) {
    // Goes down by whole sizes, 22.5 to 22 to 21, and ends exactly at the smallest.
    _fontSize = std::max(format.minSize, std::ceil(_fontSize) - 1);
    lines = Break(shaped);
  }
  _overflows = !fits();
  // Too many lines are cut, but a split word alone is only reported. One line stays even where
  // none fits.
  if (lines.all.size() > std::max<size_t>(LinesThatFit(), 1)) {
    const ShapedText shortened = CutOff(font, codes, shaped, lines);
    Place(shortened, lines.all);
  } else {
    Place(shaped, lines.all);
  }
}

float TextLayout::Width(const ShapedText::Cell& cell) const {
  // Spacing would tear joined letters apart.
  const bool isSpaced = cell.glyphCount > 0 && cell.level % 2 == 0;
  // Both are in ems: a width of 0.5 and a spacing of 0.1 at size 20 give 12. A cell without glyphs
  // gets no spacing, so a shape made of several code points is spaced once.
  return (cell.width + (isSpaced ? _format.letterSpacing : 0)) * _fontSize;
}

// Greedy: the line grows cell by cell, and on overflow goes back to the last place where a break
// is allowed. With cells 12 wide and a box of 50, "ab cd" overflows at d (60), so the line ends
// after b with width 24 and the next begins at c.
TextLayout::Lines TextLayout::Break(const ShapedText& text) const {
  const auto& cells = text.Cells();
  Lines lines;
  Line line{0, 0, 0};
  Line atLastBreak = line;
  int resumeAt = 0;
  float pen = 0;
  const auto startLine = [&](Line finished, int begin) {
    lines.all.push_back(finished);
    atLastBreak = line = {begin, begin, 0};
    pen = 0;
    return begin;
  };
  for (int i = 0; i < std::ssize(cells);) {
    if (cells[i].code == U'\n') {
      i = startLine(line, i + 1);
      continue;
    }
    if (cells[i].mayStartLine) {
      atLastBreak = line;
      resumeAt = i;
    }
    pen += Width(cells[i]);
    // Blanks move the pen but not the line's end, so they count only once something follows them
    // and never cause a break themselves.
    if (IsBlank(cells[i].code)) {
      // The first cell is taken however wide it is, or the loop would never advance. Cells without
      // glyphs stay with the shape before them.
      ++i;
    } else if (pen <= _format.box.x + Slack || line.end == line.begin || cells[i].glyphCount == 0) {
      line = {line.begin, ++i, pen};
    } else if (atLastBreak.end > atLastBreak.begin) {
      i = startLine(atLastBreak, resumeAt);
    } else {
      // No break is allowed within this line, so the word is split before the current cell.
      lines.splitsWord = true;
      i = startLine(line, i);
    }
  }
  lines.all.push_back(line);
  return lines;
}

// The first line needs only its em, so that a box can be as high as its font size.
size_t TextLayout::LinesThatFit() const {
  // A box 50 high at size 22 with a line height of 1.2 gives 28.01 / 26.4 + 1 = 2.06, so two
  // lines.
  const float byHeight = (_format.box.y + Slack - _fontSize) / (_fontSize * _format.lineHeight) + 1;
  // Even a text of nothing but line feeds has no more lines than this, and it keeps an unbounded
  // height finite before the cast.
  const float limit = _format.maxLines > 0 ? _format.maxLines : MaxCodePoints + 1;
  return static_cast<size_t>(std::clamp(byHeight, 0.f, limit));
}

// Keeps the lines that fit, and fills the last of them up to an ellipsis.
ShapedText TextLayout::CutOff(const Font& font, std::u32string codes, const ShapedText& text,
                              Lines& lines) const {
  constexpr float EllipsisWidth = 0.8f;
  lines.all.resize(std::max<size_t>(LinesThatFit(), 1));
  Line& last = lines.all.back();
  float room = _format.box.x - EllipsisWidth * _fontSize;
  // Starts over from the line's beginning and goes on past its old end, since the cut may fall
  // within a word that had moved to the next line.
  for (last.end = last.begin; last.end < std::ssize(codes) && codes[last.end] != U'\n';
       ++last.end) {
    if ((room -= Width(text.Cells()[last.end])) < 0) break;
  }
  // Drops all that follows; the increment takes the ellipsis into the line. Earlier lines keep
  // their indices.
  codes.replace(last.end++, codes.npos, U"…");

  ShapedText shortened(font, codes);
  // Measured again, as a letter may take another form now that its neighbour is gone.
  last.width = 0;
  for (int i = last.begin; i < last.end; ++i) last.width += Width(shortened.Cells()[i]);
  return shortened;
}

void TextLayout::Place(const ShapedText& text, const std::vector<Line>& lines) {
  const auto& cells = text.Cells();
  const float lineHeight = _fontSize * _format.lineHeight;
  _lineCount = std::ssize(lines);
  _size.y = _fontSize + lineHeight * static_cast<float>(_lineCount - 1);
  // Must be complete before LineStart is called, which aligns to the widest line when the box has
  // no width.
  for (const Line& line : lines) _size.x = std::max(_size.x, line.width);

  const float spare = std::isinf(_format.box.y) ? 0 : _format.box.y - _size.y;
  // The enum's values 0, 1 and 2 put none, half or all of the spare height above the text. With a
  // box of 100 and one line of 22, Middle gives -39 - 11 = -50.
  float middle = -spare * static_cast<float>(_format.verticalAlign) / 2 - _fontSize / 2;
  _carets.resize(cells.size() + 1);
  for (const Line& line : lines) {
    const bool isRightToLeft = line.end > line.begin && cells[line.begin].isInRightToLeftParagraph;
    Vec2 pen{LineStart(line.width, isRightToLeft), middle - CapHeight * _fontSize / 2};
    // Before the first character, which in a right to left paragraph is the right end.
    _carets[line.begin] = {pen.x + (isRightToLeft ? line.width : 0), middle};
    for (const int index : VisualOrder(cells, line.begin, line.end)) {
      const ShapedText::Cell& cell = cells[index];
      for (int i = 0; i < cell.glyphCount; ++i) {
        const ShapedText::Glyph& glyph = text.Glyphs()[cell.firstGlyph + i];
        _glyphs.push_back({glyph.face, glyph.index, pen + glyph.offset * _fontSize});
      }
      // The caret after a character is at its right edge, or at its left edge where the text runs
      // right to left.
      _carets[index + 1] = {pen.x + (cell.level % 2 ? 0 : Width(cell)), middle};
      pen.x += Width(cell);
    }
    // The caret also goes past the blanks that hang off the line's end.
    for (int i = line.end; i < std::ssize(cells) && IsBlank(cells[i].code); ++i) {
      // The last of these may be the next line's first caret, which that line then overwrites with
      // its own position.
      _carets[i + 1] = _carets[i] + Vec2(isRightToLeft ? -Width(cells[i]) : Width(cells[i]), 0);
    }
    middle -= lineHeight;
  }
}

float TextLayout::LineStart(float width, bool isRightToLeft) const {
  const float spare = (std::isinf(_format.box.x) ? _size.x : _format.box.x) - width;
  switch (_format.align) {
    case TextAlign::Left:
      return 0;
    case TextAlign::Centre:
      return spare / 2;
    case TextAlign::Right:
      return spare;
    case TextAlign::Start:
      return isRightToLeft ? spare : 0;
    case TextAlign::End:
      return isRightToLeft ? 0 : spare;
  }
  return 0;
}

size_t TextLayout::NearestCaret(Vec2 point) const {
  const auto isNearer = [point](Vec2 a, Vec2 b) {
    return glm::distance(a, point) < glm::distance(b, point);
  };
  // Of equally near carets the lowest index wins. There is always at least one, even for an empty
  // text.
  return std::min_element(_carets.begin(), _carets.end(), isNearer) - _carets.begin();
}

}  // namespace engine
