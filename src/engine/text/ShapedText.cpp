/*
 * Turns code points into glyphs measured in ems, with one cell per code point. The constructor
 * first stores codes and line breaks, then FindDirections sets the levels, SplitIntoRuns groups
 * neighbouring cells that can be shaped together, and Shape adds each run's glyphs and widths. The
 * order matters, since runs are split by level and Shape takes its direction from it. Cell indices
 * equal text indices throughout.
 */
#include "engine/text/ShapedText.h"

#include <fribidi.h>
#include <hb.h>

#include "engine/text/Unicode.h"

namespace engine {
namespace {

// Such cells, line feeds among them, join no run and so keep no glyphs and no width.
bool IsControl(char32_t code) { return code < U' ' || (code >= 0x7F && code < 0xA0); }

// Characters that take the script of their surroundings, such as digits, blanks and accents.
bool IsShared(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

}  // namespace

ShapedText::ShapedText(const Font& font, std::u32string_view text) : _cells(text.size()) {
  const std::vector<bool> breaks = Unicode::LineBreaks(text);
  for (size_t i = 0; i < text.size(); ++i) {
    _cells[i].code = text[i];
    _cells[i].mayStartLine = breaks[i];
  }
  FindDirections(text);
  for (const Run& run : SplitIntoRuns(font)) Shape(font, text, run);
}

void ShapedText::FindDirections(std::u32string_view text) {
  // Each line of the text is a paragraph with a direction of its own. The line feed stays outside
  // and keeps level 0.
  for (size_t begin = 0, end; begin < text.size(); begin = end + 1) {
    end = std::min(text.find(U'\n', begin), text.size());
    const auto length = static_cast<FriBidiStrIndex>(end - begin);
    const std::vector<FriBidiChar> codes(text.begin() + begin, text.begin() + end);
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    // Neutral, so that the library takes the direction from the letters and writes it back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    fribidi_get_bidi_types(codes.data(), length, types.data());
    fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
    // Zero means failure; the paragraph then keeps level 0 and reads left to right.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data())) {
      continue;
    }
    for (int i = 0; i < length; ++i) {
      _cells[begin + i].level = levels[i];
      _cells[begin + i].isInRightToLeftParagraph = FRIBIDI_IS_RTL(direction);
    }
  }
}

std::vector<ShapedText::Run> ShapedText::SplitIntoRuns(const Font& font) const {
  std::vector<Run> runs;
  for (int i = 0; i < std::ssize(_cells); ++i) {
    const char32_t code = _cells[i].code;
    if (IsControl(code)) continue;
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), code);
    // Null at the start and after a control character, which thus ends a run. Otherwise i is at
    // least 1, which the look at cell i - 1 below relies on.
    Run* last = !runs.empty() && runs.back().end == i ? &runs.back() : nullptr;

    // An accent stays with its letter's face.
    const bool isAttached =
        last && script == HB_SCRIPT_INHERITED && font.Face(last->face).Has(code);
    // A character that no face has goes to the first face, which draws its missing glyph.
    const int face = isAttached ? last->face : std::max(0, font.FaceFor(code));
    const bool goesOn = last && last->face == face && _cells[i].level == _cells[i - 1].level &&
                        (IsShared(script) || last->script == script ||
                         IsShared(static_cast<hb_script_t>(last->script)));
    if (!goesOn) last = &runs.emplace_back(Run{i, i, face, script});
    // A run that began with shared characters takes the first real script: in "1 Ж" the digit and
    // the blank become part of a Cyrillic run, if face and level agree.
    if (!IsShared(script)) last->script = script;
    last->end = i + 1;
  }
  return runs;
}

void ShapedText::Shape(const Font& font, std::u32string_view text, const Run& run) {
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(),
                                                                    hb_buffer_destroy);
  // The whole text is passed with the run as a range, so the shaper sees the letters on either
  // side, and clusters count from the start of the text. That is why they index _cells directly
  // below.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()),
                      std::ssize(text), run.begin, run.end - run.begin);
  hb_buffer_set_script(buffer.get(), static_cast<hb_script_t>(run.script));
  hb_buffer_set_direction(buffer.get(),
                          _cells[run.begin].level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Optional ligatures would spoil letter spacing and the caret; those that a script needs remain.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  const FontFace& face = font.Face(run.face);
  hb_shape(face.Shaper(), buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // Positions come in font units: an advance of 1024 with 2048 units per em and a scale of 0.9
  // gives 0.45 em.
  const float toEms = font.Style(run.face).scale / face.UnitsPerEm();
  for (unsigned i = 0; i < count; ++i) {
    Cell& cell = _cells[infos[i].cluster];
    // A mark that steers the text has done its work in the shaper; it draws nothing.
    if (Unicode::IsInvisible(cell.code) && positions[i].x_advance == 0) continue;
    // Glyphs of one cluster come out next to each other, so the first index and a count are enough
    // to find them.
    if (cell.glyphCount++ == 0) cell.firstGlyph = std::ssize(_glyphs);
    const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) * toEms;
    // The width gathered so far places a further glyph of the same cell after the earlier ones.
    _glyphs.push_back({run.face, infos[i].codepoint, offset + Vec2(cell.width, 0)});
    cell.width += static_cast<float>(positions[i].x_advance) * toEms;
  }
}

}  // namespace engine
