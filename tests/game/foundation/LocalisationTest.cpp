/*
 * Checks the path from a text table to what a label shows: iLoc finds a key in the current
 * language's table, fills in parameters and, for Arabic, marks the direction, and labels and fonts
 * react when the language changes. The first fixture builds iLoc on small tables of its own; the
 * tests at the end use GameTest because they need saves and a player's horse. iLoc and FontManager
 * are reached through global instances, which the first fixture clears when it ends.
 */
#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "game/data/save/MainRecord.h"
#include "game/foundation/localisation/FontManager.h"
#include "game/foundation/localisation/iLoc.h"
#include "tests/game/GameTest.h"

using namespace testing;
using Language = iLoc::Language;

namespace {

class Localisation : public PlatformTest {
 protected:
  Localisation() {
    const auto table = [](const char* text) {
      return std::make_shared<TextAsset>(TextAsset{text});
    };
    // The table has awkward lines on purpose: an empty one, one without '=', and one with two.
    // Keys are found whatever their case, as "Hello" here is by "HELLO".
    config->TextEnglish = table(
        "Hello=Hi there\n\nno sign\nsum=1=2\nprize=Won{nl}{amount}, {amount}!\nmine=Go "
        "{userhorse}");
    config->TextTurkish = table("hello=iyi günler");
    config->TextArabic = table("hello=مرحبا 12");
    iLoc::Initialize(config);
  }
  ~Localisation() override {
    iLoc::Instance = nullptr;
    FontManager::Instance = nullptr;
  }

  // The doubled braces are fmt's escapes for single ones. `fields` lands inside the Label, while
  // `more` follows it as further components and so has to begin with a comma.
  static engine::Ref<Label> MakeLabel(std::string_view fields, std::string_view more = "") {
    return Make(fmt::format(R"({{"Label": {{"font": "Fonts/Body", {}}}{}}})", fields, more))
        ->Get<Label>();
  }

  // A copy, because tests replace its tables and the loaded asset is shared.
  std::shared_ptr<LocalizationConfig> config = std::make_shared<LocalizationConfig>(
      *Assets::Get<LocalizationConfig>(LocalizationConfig::AssetPath));
};

TEST_F(Localisation, LooksUpFillsInAndSaysWhatIsAmiss) {
  // Takes the log along with the text, so a check that names no messages also proves that none
  // were logged.
  const auto check = [&](const LocalizedString& text, std::string_view expected,
                         const std::vector<std::string>& logged = {}) {
    EXPECT_EQ(text.ToString(), expected);
    EXPECT_EQ(log.Take(), logged);
  };
  check(iLoc::T("HELLO"), "Hi there");
  // The value ends at the second '=', so "=2" is not part of it.
  check(iLoc::T("sum"), "1");
  check(iLoc::T("prize", {"amount", "500"}), "Won\n500, 500!");
  // A name may come with or without braces. Pairs are applied in order: {amount} becomes {n},
  // which the next pair turns into the text of "sum".
  check(iLoc::T("prize", {"{amount}", "{n}", "n", iLoc::T("sum")}), "Won\n1, 1!");
  // A missing key is shown in capitals and logged in small letters.
  check(iLoc::T("No Sign"), "NO SIGN", {"Missing localization: 'no sign'"});
  check(iLoc::T("mine"), "Go {userhorse}", {"Go {userhorse} has an unlocalized parameter!"});
  check(iLoc::T("sum", {"odd"}), "1", {"Invalid number of strings passed through"});
  iLoc::Instance = nullptr;
  // Without an instance the key still comes back in capitals, but nothing is logged.
  check(iLoc::T("Hello"), "HELLO");
}

// Korean is not among the game's languages and falls back to English. The region plays no part:
// zh_TW gives Chinese and pt_BR Portuguese.
TEST_F(Localisation, StartsInTheDevicesLanguage) {
  for (const auto& [locale, language] : {std::pair{"ko_KR", Language::English},
                                         {"zh_TW", Language::Chinese},
                                         {"pt_BR", Language::Portuguese},
                                         {"ar_EG", Language::Arabic}}) {
    device.options.locale = locale;
    device.Restart();
    iLoc::Initialize(config);
    EXPECT_EQ(iLoc::Instance->CurLanguage(), language) << locale;
  }
  EXPECT_EQ(iLoc::T("hello").ToString(), "\u200Fمرحبا 12") << "only the label may shape it";
}

// Under Arabic the game's own lines read from the right even where a number or a Latin name opens
// them; a name shown as it is keeps its own direction, unless it stands as a line of the game's.
TEST_F(Localisation, ArabicParagraphsOfTheGameRunRightToLeft) {
  config->TextArabic = std::make_shared<TextAsset>(TextAsset{
      "first=12 Red Fox\nlines={nl}Red Fox{nl}{nl}فاز\nnone=\nasked={name} فاز\nhello=Hi"});
  // Setting the language reads the replaced table.
  iLoc::Instance->_SetLanguage(Language::Arabic);
  constexpr std::string_view Mark = "\u200F";
  const auto marked = [&](std::string_view text) { return std::string(Mark) + std::string(text); };
  struct Case {
    LocalizedString text;
    std::string expected;
  };
  // Each line that has text gets one mark and empty lines get none. A marked text used as a
  // parameter loses its own mark, so "asked" filled with "first" still begins with a single one.
  const std::vector<Case> cases{
      {iLoc::T("first"), marked("12 Red Fox")},
      {iLoc::T("lines"), "\n" + marked("Red Fox") + "\n\n" + marked("فاز")},
      {iLoc::T("none"), ""},
      {iLoc::T("asked", {"name", "Red Fox"}), marked("Red Fox فاز")},
      {iLoc::T("asked", {"name", iLoc::T("first")}), marked("12 Red Fox فاز")},
      {LocalizedString::Verbatim("Red Fox"), "Red Fox"},
      {iLoc::Line("Red Fox"), marked("Red Fox")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text.ToString(), c.expected);
  iLoc::Instance->_SetLanguage(Language::English);
  config->TextEnglish = std::make_shared<TextAsset>(TextAsset{"first=12 Red Fox"});
  // English is already current, but setting it again makes iLoc read the new table.
  iLoc::Instance->_SetLanguage(Language::English);
  EXPECT_EQ(iLoc::T("first").ToString(), "12 Red Fox");
  EXPECT_EQ(iLoc::Line("Red Fox").ToString(), "Red Fox");
}

// Counts through the languages by number, which relies on their values running without gaps from 0
// to Turkish.
TEST_F(Localisation, EveryLanguageIsSavedByNameAndAnUnknownOneIsEnglish) {
  std::vector<Language> announced;
  const Referable listener;
  iLoc::OnLanguageChanged.Subscribe(listener, [&](Language now) { announced.push_back(now); });
  for (int number = 0; number <= static_cast<int>(Language::Turkish); ++number) {
    MainRecord record;
    iLoc::Instance->_SetLanguage(Language{number});
    iLoc::Instance->WriteRecord(record);
    // A fresh iLoc is back in the device's language, so the saved one can only come from the
    // record. Whatever was announced up to then is cleared, and reading must announce exactly
    // once.
    iLoc::Initialize(config);
    announced.clear();
    iLoc::Instance->ReadRecord(record);
    EXPECT_THAT(announced, ElementsAre(Language{number}));
  }
  // A record without a language changes nothing, so the loop's last one, Turkish, remains. Names
  // must match in case: "german" is unknown and gives English.
  iLoc::Instance->ReadRecord({});
  EXPECT_EQ(iLoc::NameOf(iLoc::Instance->CurLanguage()), "Turkish");
  iLoc::Instance->ReadRecord({.localization = LocalizationRecord{"german"}});
  EXPECT_EQ(iLoc::Instance->CurLanguage(), Language::English);
}

TEST_F(Localisation, LabelsFollowTheLanguage) {
  const auto keyed = MakeLabel(R"("key": "Hello")");
  // Without a key of its own, iLocLabel takes the label's trimmed text as the key. It does not
  // subscribe, so this label stays English after the switch.
  const auto once = MakeLabel(R"("text": " hello ")", R"(, "iLocLabel": {})");
  const auto upper = MakeLabel(R"("text": "")", R"(, "iLocLabel":
      {"key": "hello", "FORCE_UPPER": true, "SUBSCRIBE_TO_CHANGES": true})");
  EXPECT_EQ(keyed->Text(), "Hi there");
  iLoc::Instance->_SetLanguage(Language::Turkish);
  EXPECT_EQ(keyed->Text(), "iyi günler");
  EXPECT_EQ(once->Text(), "Hi there");
  // The forced capitals follow Turkish rules too, hence the dotted İ.
  EXPECT_EQ(upper->Text(), "İYİ GÜNLER");
}

// French is set before there is a FontManager, so the width stays the same; Initialize must then
// apply the current language's font at once. The width stands in for the font in use.
TEST_F(Localisation, TheFontsFollowTheLanguageFromTheStart) {
  const auto label = MakeLabel(R"("text": "Photograph")");
  const auto width = [&] { return label->GetLayout().Size().x; };
  const float english = width();
  iLoc::Instance->_SetLanguage(Language::French);
  EXPECT_EQ(width(), english);

  FontManager::Initialize(Assets::Get<FontManagerConfig>(FontManagerConfig::AssetPath));
  EXPECT_NE(width(), english);
  const auto& fonts = *FontManager::Instance->config;
  for (const auto& font : {fonts.FontPrefab, fonts.RefSmallFontPrefab, fonts.RefLargeFontPrefab}) {
    EXPECT_EQ(font->InUse(), fonts.DynamicFont);
  }
  iLoc::Instance->_SetLanguage(Language::Japanese);
  EXPECT_EQ(fonts.FontPrefab->InUse(), fonts.JapaneseDynamicFont);
  // Were both fonts the same, the check before this would prove nothing.
  EXPECT_NE(fonts.JapaneseDynamicFont, fonts.DynamicFont);
  iLoc::Instance->_SetLanguage(Language::English);
  EXPECT_EQ(width(), english);
}

// Initialised with a null config, the FontManager leaves fonts alone when the language changes.
TEST_F(Localisation, WithoutItsFontSettingTheLabelsKeepTheirOwnFonts) {
  const auto label = MakeLabel(R"("text": "Photograph")");
  const float english = label->GetLayout().Size().x;
  FontManager::Initialize(nullptr);
  iLoc::Instance->_SetLanguage(Language::French);
  EXPECT_EQ(label->GetLayout().Size().x, english);
}

using PlayersTexts = GameTest;

// The relaunched game must read the language back from what was stored.
TEST_F(PlayersTexts, TheChosenLanguageOutlastsARestart) {
  iLoc::Instance->SetLanguage(Language::German);
  RunFrames(1);
  Relaunch();
  EXPECT_EQ(iLoc::Instance->CurLanguage(), Language::German);
}

// {userhorse} is filled in without being passed as a parameter, from the active horse's current
// name.
TEST_F(PlayersTexts, NameTheActiveHorse) {
  const auto config = std::make_shared<LocalizationConfig>();
  config->TextEnglish = std::make_shared<TextAsset>(TextAsset{"cheer=Go, {userhorse}!"});
  iLoc::Initialize(config);
  UserHorseManager::GetActiveHorse()->SetName("Clover");
  EXPECT_EQ(iLoc::T("cheer").ToString(), "Go, Clover!");
}

}  // namespace
