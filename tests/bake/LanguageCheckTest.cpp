#include <gmock/gmock.h>

#include "bake/check/LanguageCheck.h"

using namespace testing;
using bake::LanguageTableFile;

namespace {

const LanguageTableFile English{"english.txt",
                                "# Barn\n"
                                "BarnTitle=Barn\n"
                                "feedHorse=Feed {horse}{nl}for {amount}\n"
                                "oats=Oats\n"};

// Covers the accented letters of the samples, such as É (U+00C9), but not ⚒ (U+2692) or the arrows
// ◂ and ▸.
bool DrawsLatin(char32_t code) { return code < 0x250; }

}  // namespace

TEST(LanguageCheck, NamesEachFaultOfATranslationWithItsLine) {
  const LanguageTableFile french{"french.txt",
                                 "barntitle=Grange\n"
                                 "# no line break here, and the amount has gone\n"
                                 "feedhorse=Nourris {horse}\n"
                                 "BARNTITLE=Écurie\n"
                                 "hay=Foin\n"
                                 "hello=a=b\n"
                                 "shoe=Fer ⚒\n"};
  EXPECT_THAT(bake::CheckTranslation(English, french, DrawsLatin),
              UnorderedElementsAre(
                  "french.txt:3: the parameters of \"feedhorse\" are {horse}, and in the English "
                  "{amount} {horse}",
                  "french.txt:4: the key \"barntitle\" is doubled (first on line 1)",
                  "french.txt:5: the key \"hay\" is not in the English",
                  "french.txt:6: a text cannot hold \"=\"",
                  "french.txt:6: the key \"hello\" is not in the English",
                  "french.txt:7: no font of the language has \"⚒\" (U+2692)",
                  "french.txt:7: the key \"shoe\" is not in the English",
                  "french.txt: the key \"oats\" is missing (English line 4)"));
}

TEST(LanguageCheck, PassesAFaithfulTranslation) {
  // Its own order of parameters, its own line breaks, and a direction mark, which needs no glyph.
  const LanguageTableFile german{"german.txt",
                                 "barnTitle=Stall\r\n"
                                 "feedHorse=Füttere {horse} für {amount}\n"
                                 "oats=Hafer\u200F\n"};
  EXPECT_THAT(bake::CheckTranslation(English, german, DrawsLatin), IsEmpty());
  EXPECT_THAT(bake::CheckEnglish(English, DrawsLatin), IsEmpty());

  // Two arrows in one text give two faults, one for each character that cannot be drawn.
  const LanguageTableFile arrows{"english.txt", "oats=◂ Oats ▸\n"};
  EXPECT_THAT(bake::CheckEnglish(arrows, DrawsLatin), SizeIs(2));
  // The third argument tells which texts are shown. As it answers false here, the arrows no longer
  // matter.
  EXPECT_THAT(bake::CheckEnglish(arrows, DrawsLatin, [](std::string_view) { return false; }),
              IsEmpty())
      << "a text that nothing shows";
}

TEST(LanguageCheck, ReadsTextsAsTheGameDoes) {
  // A line is a text when it holds "=", even if it starts with "#", so the first one counts while
  // "plain" and the empty line are dropped. The text of the second ends at its second "=", which
  // leaves "one" and sets hasSecondEquals.
  const auto lines = bake::ReadTextLines("# a=comment? no, a text\nKey=one=two\r\nplain\n\n");
  ASSERT_THAT(lines, SizeIs(2));
  EXPECT_EQ(lines[1].number, 2);
  EXPECT_EQ(lines[1].key, "key");
  EXPECT_EQ(lines[1].text, "one");
  EXPECT_TRUE(lines[1].hasSecondEquals);
  // {nl} is left out and a repeated parameter is listed once.
  EXPECT_THAT(bake::ParametersOf("{nl}{amount} of {amount} {horse}"),
              ElementsAre("{amount}", "{horse}"));
}

TEST(LanguageCheck, FindsTheEnglishKeysThatNothingAsksFor) {
  // The last key, "from", is the beginning of several words below but is none of them as a whole,
  // so it must still be reported.
  const LanguageTableFile english{"english.txt",
                                  "fromPrefab=a\nfromTable=b\nfromCode=c\nt3major2_name=d\n"
                                  "boxClassGold=e\nfromComment=f\nbare=g\nfrom=h\n"};
  bake::TextKeyUsage usage;
  usage.AddJson(R"({"Label": {"key": "FromPrefab"}, "fromPrefab2": 1})");
  usage.AddTable("1,fromTable|x\n");
  // The quote in the char literal must not open a string, or the strings after it would be read
  // inside out. A "{}" stands for any piece of a key: "t{}major{}_name" covers t3major2_name and
  // "boxClass{}" covers boxClassGold.
  usage.AddCode(R"cpp(
    // iLoc::T("fromComment") is only a comment
    /* "bare" */
    const char quote = '"';
    label->SetText(iLoc::T("fromCode"));
    iLoc::T(fmt::format("t{}major{}_name", region, race));
    constexpr auto families = {"boxClass{}", "{}%", "{} {}"};
  )cpp");
  EXPECT_THAT(bake::FindUnaskedKeys(english, usage),
              ElementsAre("english.txt:6: nothing in the game asks for the key \"fromcomment\"",
                          "english.txt:7: nothing in the game asks for the key \"bare\"",
                          "english.txt:8: nothing in the game asks for the key \"from\""));
}

// Only a key that is sure to be looked up as it stands counts: a key built as the game runs, a
// string that is no key and a key of the English do not.
TEST(LanguageCheck, FindsTheKeysThatTheGameAsksForAndTheEnglishLacks) {
  // "place" itself is not a key here, so taking the first half of "place" + std::to_string(place)
  // for a whole key would give a false report.
  const LanguageTableFile english{"english.txt", "Known=a\nplace1=b\n"};
  bake::TextKeyUsage usage;
  // The space before the colon must not hide a key, while "keyed" and the value "key" must not
  // pass for one.
  usage.AddLabelKeys(R"({"Title": {"Label": {"key": "KNOWN"}},
    "Body": {"Label": {"key" : "Unknown.Label"}}, "Other": {"keyed": "x", "text": "key"}})",
                     "Prefabs/Popup.json");
  usage.AddCode(R"cpp(
                  label->SetText(iLoc::T("known"));
                  label->SetText(iLoc::T("MissingTitle"));
                  label->SetText(iLoc::T("missingBody", {"amount", "5"}));
                  label->SetText(iLoc::T("place" + std::to_string(place)));
                  label->SetText(iLoc::T(fmt::format("t{}major{}_name", region, race)));
                  // iLoc::T("inComment")
                  label->SetText(Other::T("notOurs"));
                  label->SetText("shown as it is");
                )cpp",
                "game/Screen.cpp");
  EXPECT_THAT(bake::FindUnknownKeys(english, usage),
              ElementsAre("Prefabs/Popup.json:2: the key \"unknown.label\" is not in english.txt",
                          "game/Screen.cpp:3: the key \"missingtitle\" is not in english.txt",
                          "game/Screen.cpp:4: the key \"missingbody\" is not in english.txt"));
}
