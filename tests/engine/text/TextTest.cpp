/*
 * Checks text from bytes to pixels: decoding, letter case, line breaks, right-to-left order,
 * shrinking, cutting off and the glyph atlas. Many tests compare glyph indices, grouped into lines
 * from left to right, with those of pieces laid out alone, so an expected order is spelled as it
 * is seen. The fixture's font serves all layout helpers; replacing it changes what they measure.
 */
#include <algorithm>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;

MATCHER_P(StartsWith, prefix, "") {
  return arg.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), arg.begin());
}
MATCHER_P(EndsWith, suffix, "") {
  return arg.size() >= suffix.size() && std::equal(suffix.rbegin(), suffix.rend(), arg.rbegin());
}

constexpr float Unbounded = TextFormat::Unbounded;

class TextTest : public WorldTest {
 protected:
  TextLayout Lay(std::string_view text, const TextFormat& format = {}) const {
    return {*font, text, format};
  }
  // Without shrinking, in a box a little wider than `sample`.
  TextLayout LayAsWideAs(std::string_view sample, std::string_view text) const {
    // With minSize at the default size the text cannot shrink, so breaking is its one way to fit.
    // The extra unit gives the sample itself some slack.
    return Lay(text, {.minSize = TextFormat().size, .box = {Lay(sample).Size().x + 1, Unbounded}});
  }

  // The glyphs of each line, from left to right.
  using Lines = std::vector<std::vector<unsigned>>;
  static Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    float baseline = Unbounded;
    for (const auto& glyph : layout.Glyphs()) {
      // Pens move down as y falls. At size 20 a glyph must lie more than 16 below the baseline to
      // open a line, so slightly shifted marks stay on theirs. The first glyph opens one because
      // the baseline starts at Unbounded. An empty line has no glyphs and leaves no entry.
      if (glyph.pen.y < baseline - layout.FontSize() * 0.8f) {
        lines.emplace_back();
        baseline = glyph.pen.y;
      }
      lines.back().push_back(glyph.index);
    }
    return lines;
  }
  // The glyphs of texts that are laid out one by one.
  Lines Apart(std::initializer_list<std::string_view> texts) const {
    Lines lines;
    for (const auto text : texts) lines.push_back(LinesOf(Lay(text)).at(0));
    return lines;
  }
  // Joins pieces as they are seen from the left, so right-to-left text is given with its last word
  // first.
  static Lines InOneLine(const Lines& pieces) {
    Lines line(1);
    for (const auto& piece : pieces) line[0].insert(line[0].end(), piece.begin(), piece.end());
    return line;
  }

  std::shared_ptr<Font> font = Assets::Get<Font>("Fonts/Body");
};

TEST_F(TextTest, EveryFontHasTheLettersOfEveryLanguage) {
  for (const char* name : {"Fonts/Body", "Fonts/Bold", "Fonts/Display"}) {
    font = Assets::Get<Font>(name);
    for (const char* text :
         {"ÇœßñÃ¿€…", "Ёжъ№", "İıŞğ", "简体马，", "ひらがなカタカナー競", "العربية؟٣"}) {
      // Index 0 is the glyph a font shows for a character it lacks. ElementsAre with one matcher
      // also demands a single line.
      EXPECT_THAT(LinesOf(Lay(text)), ElementsAre(Not(Contains(0u)))) << name << ' ' << text;
    }
  }
}

TEST(Unicode, CaseFollowsTheLanguage) {
  EXPECT_EQ(Unicode::ToUpper("şampiyon ılık", "tr"), "ŞAMPİYON ILIK");
  EXPECT_EQ(Unicode::ToLower("İLK IRK", "tr"), "ilk ırk");
  EXPECT_EQ(Unicode::ToUpper("win größe скачки"), "WIN GRÖSSE СКАЧКИ");
}

TEST_F(TextTest, LinesBreakWhereTheirScriptAllows) {
  EXPECT_EQ(LinesOf(LayAsWideAs("the bay mar", "the bay mare won")),
            Apart({"the bay", "mare won"}));
  EXPECT_EQ(LinesOf(Lay("a\n\nb")), Apart({"a", "b"}));
  EXPECT_EQ(Lay("a\n\nb").LineCount(), 3);
  EXPECT_EQ(LinesOf(LayAsWideAs("赛马比", "赛马比赛开始")), Apart({"赛马比", "赛开始"}));
  // No line begins with a full stop, a small kana or a long-vowel mark.
  EXPECT_EQ(LinesOf(LayAsWideAs("赛马比", "赛马比。开")), Apart({"赛马", "比。开"}));
  EXPECT_EQ(LinesOf(LayAsWideAs("馬のレ", "馬のレース")), Apart({"馬の", "レース"}));
  EXPECT_EQ(LinesOf(LayAsWideAs("馬のジ", "馬のジョキ")), Apart({"馬の", "ジョキ"}));
  // Nor does one end with an opening bracket.
  EXPECT_EQ(LinesOf(LayAsWideAs("赛马「", "赛马「比」")), Apart({"赛马", "「比」"}));
  // A katakana word or a Latin one moves to the next line whole; a middle dot parts two words.
  EXPECT_EQ(LinesOf(LayAsWideAs("スタンダード", "馬のスタンダード")),
            Apart({"馬の", "スタンダード"}));
  EXPECT_EQ(LinesOf(LayAsWideAs("Glider", "馬のGlider")), Apart({"馬の", "Glider"}));
  EXPECT_EQ(LinesOf(LayAsWideAs("ジョン・", "ジョン・スミス")), Apart({"ジョン・", "スミス"}));
  // One that is wider than the box still breaks.
  EXPECT_EQ(LayAsWideAs("スタン", "スタンダード").LineCount(), 2);
}

TEST_F(TextTest, ArabicIsJoinedOnceAndRunsRightToLeft) {
  // Seen from the left, the final, medial and initial forms of one letter.
  const Lines joined = InOneLine(Apart({"\uFEE2", "\uFEE4", "\uFEE3"}));
  EXPECT_EQ(LinesOf(Lay("ممم")), joined);
  // Joined letters would come apart if spaced, so spacing must change neither their shapes nor the
  // width.
  EXPECT_EQ(LinesOf(Lay("ممم", {.letterSpacing = 0.5f})), joined);
  EXPECT_EQ(Lay("ممم", {.letterSpacing = 0.5f}).Size(), Lay("ممم").Size());
  // Carets count characters, not bytes: 3 is the end of the word, which lies at its left.
  EXPECT_GT(Lay("ممم").Caret(0).x, Lay("ممم").Caret(3).x);
}

TEST_F(TextTest, NumbersAndLatinKeepTheirOrderWithinArabic) {
  EXPECT_EQ(LinesOf(Lay("مال_1,250_حصاد")), InOneLine(Apart({"حصاد", "_1,250_", "مال"})));
  EXPECT_EQ(LinesOf(Lay("مال(Red Fox)!")), InOneLine(Apart({"!(Red Fox)", "مال"})));
}

TEST_F(TextTest, WrappedArabicBeginsAtTheTopRight) {
  EXPECT_EQ(LinesOf(LayAsWideAs("حصاد", "حصاد مال")), Apart({"حصاد", "مال"}));
  const TextFormat format{.box = {300, Unbounded}, .align = TextAlign::Start};
  EXPECT_FLOAT_EQ(Lay("مال", format).Caret(0).x, 300);
  EXPECT_FLOAT_EQ(Lay("Bay", format).Caret(0).x, 0);
}

// The first strong letter decides a paragraph's direction, unless a right-to-left mark opens it.
TEST_F(TextTest, AParagraphThatAMarkOpensRunsRightToLeftWhateverFollows) {
  const TextFormat format{.box = {300, Unbounded}, .align = TextAlign::Start};
  EXPECT_EQ(LinesOf(Lay("12 Red Fox")), Apart({"12 Red Fox"}));
  EXPECT_EQ(LinesOf(Lay("\u200F12 Red Fox")), Apart({"Red Fox 12"})) << "the number at the right";
  const std::vector<unsigned> arabic = Apart({"مال"}).at(0);
  EXPECT_THAT(LinesOf(Lay("Red Fox مال")).at(0), EndsWith(arabic));
  EXPECT_THAT(LinesOf(Lay("\u200FRed Fox مال")).at(0), StartsWith(arabic))
      << "the name at the right";
  EXPECT_FLOAT_EQ(Lay("Red Fox 12", format).Caret(0).x, 0);
  EXPECT_FLOAT_EQ(Lay("\u200FRed Fox 12", format).Caret(0).x, 300);
  // Caret 5 is where Bay begins: one mark, three letters and a line break precede it. The mark's
  // effect ends with its paragraph.
  EXPECT_FLOAT_EQ(Lay("\u200Fمال\nBay", format).Caret(5).x, 0) << "a paragraph of its own";
  EXPECT_FLOAT_EQ(Lay("\u200Fمال\n\u200FBay", format).Caret(5).x, 300);
}

TEST_F(TextTest, ATextShrinksBeforeItSplitsAWordOrIsCutOff) {
  const float width = Lay("Championship").Size().x;
  // At 80% of the width a smaller size suffices; at 40% the word is split and the layout reports
  // an overflow.
  const TextLayout shrunk = Lay("Championship", {.box = {width * 0.8f, 100}});
  EXPECT_EQ(shrunk.FontSize(), 17);
  EXPECT_EQ(shrunk.LineCount(), 1);
  EXPECT_FALSE(shrunk.Overflows());

  const TextLayout split = Lay("Championship", {.box = {width * 0.4f, 100}});
  EXPECT_EQ(split.LineCount(), 2);
  EXPECT_TRUE(split.Overflows());
}

TEST_F(TextTest, WhatIsCutOffEndsInAnEllipsisWithinTheBox) {
  const TextFormat format{.box = {60, Unbounded}, .maxLines = 1};
  const unsigned ellipsis = Apart({"…"})[0][0];
  const TextLayout latin = Lay("The bay mare won again", format);
  const TextLayout arabic = Lay("حصاد مال حصاد مال حصاد", format);
  EXPECT_EQ(latin.Glyphs().back().index, ellipsis);
  // Glyphs run from left to right, so Arabic text has its end, and the ellipsis, at the front.
  EXPECT_EQ(arabic.Glyphs().front().index, ellipsis);
  for (const TextLayout& layout : {latin, arabic}) {
    EXPECT_TRUE(layout.Overflows());
    EXPECT_EQ(layout.FontSize(), format.minSize);
    // The lower bound fails a layout that drops far more text than it must.
    EXPECT_THAT(layout.Size().x, AllOf(Gt(40), Le(60)));
  }
}

TEST_F(TextTest, BrokenBytesAndOddTextsFitAnyBox) {
  // The literal is in two parts because b would otherwise be read as one more hex digit of the
  // escape. The stray byte gives one U+FFFD, and so does the sequence cut short after two of its
  // three bytes.
  EXPECT_EQ(Unicode::Decode("a\xFF"
                            "b\xE4\xB8"),
            U"a\uFFFDb\uFFFD");
  // Among them are an overlong zero, a lone surrogate, a combining mark before its letter and
  // direction controls that nothing closes. The explicit length 3 keeps the zero byte inside its
  // string.
  const std::vector<std::string> texts{
      "",        "\n",     "   ",       "\xFF\xC0\x80",       "\xED\xA0\x80",
      "\u0301a", "🐎\t\r", {"a\0b", 3}, "\u202Eab\u2067مال(", std::string(100'000, 'm')};
  for (const std::string& text : texts) {
    for (const Vec2 box : {Vec2(Unbounded), Vec2(0), Vec2(30, 20)}) {
      const TextLayout layout = Lay(text, {.box = box});
      EXPECT_TRUE(box.y == Unbounded || layout.LineCount() == 1) << text.substr(0, 20);
      // The byte count can exceed the number of characters, so this also asks for a caret past the
      // end.
      EXPECT_TRUE(std::isfinite(layout.Size().x + layout.Caret(text.size()).x));
    }
  }
}

TEST_F(TextTest, ADamagedFontIsNamed) {
  content.Write("Fonts/Torn.ttf", "not a font");
  content.Write("Fonts/Torn.json", R"({"faces": [{"file": "Fonts/Torn"}]})");
  EXPECT_FALSE(Assets::Load<Font>("Fonts/Torn"));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Fonts/Torn.ttf")));
}

TEST_F(TextTest, AFullGlyphAtlasStartsAfreshAndDrawsTheSameGlyphs) {
  GlyphAtlas& atlas = world.Get<GlyphAtlas>();
  const auto inkOf = [&](std::string_view letter) {
    const Rect uv = atlas.Quads(font, Lay(letter), Vec2(0), 1).at(0).uv;
    const Image& pixels = atlas.GetTexture()->Pixels();
    // The uv's max.y holds the row of the glyph's upper edge, the smaller one, so the loop begins
    // there.
    const Int2 from = glm::round(Vec2(uv.min.x, uv.max.y) * Vec2(pixels.Size()));
    const Int2 to = glm::round(Vec2(uv.max.x, uv.min.y) * Vec2(pixels.Size()));
    std::vector<int> ink;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) ink.push_back(pixels.At(x, y).a);
    }
    return ink;
  };
  const auto before = inkOf("g");
  // Guards the final comparison, which two blank pictures would also pass.
  ASSERT_THAT(before, Contains(Gt(200)));

  // Twice, since it first grows and then keeps its size.
  for (char32_t code = U'一'; atlas.Generation() < 2; ++code) {
    // Ends the loop with a failure if a thousand large glyphs do not bring the generation to 2.
    ASSERT_LT(code, U'一' + 1000);
    atlas.Quads(font, Lay(Unicode::Encode({&code, 1}), {.size = 250}), Vec2(0), 1);
  }
  EXPECT_EQ(inkOf("g"), before);
}

}  // namespace
}  // namespace engine
