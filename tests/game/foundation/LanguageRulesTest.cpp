/*
 * Checks that capitals, numbers, dates and percentages follow the language the game is played in.
 * StartOn sets the device's locale and initialises iLoc from it; a test then switches with
 * _SetLanguage and reads texts through LocalizedString, NumberFormat and DateTime. These read the
 * current language from the global iLoc::Instance, so the fixture clears it at the end.
 */
#include <unicode/locid.h>

#include "engine/ui/Translation.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "tests/support/PlatformTest.h"

using namespace testing;
using Language = iLoc::Language;
using Wendrel::Utils::DateTime;

namespace {

class LanguageRules : public PlatformTest {
 protected:
  LanguageRules() {
    const auto table = [](const char* text) {
      return std::make_shared<TextAsset>(TextAsset{text});
    };
    config->TextEnglish = table("Title=Winner");
    config->TextTurkish = table("title=kazanan ılık iz");
    config->TextGerman = table("title=Größe");
  }
  ~LanguageRules() override { iLoc::Instance = nullptr; }

  // The restart comes before Initialize because iLoc picks its first language from the device's
  // locale.
  void StartOn(const char* locale) {
    device.options.locale = locale;
    device.Restart();
    iLoc::Initialize(config);
  }

  // A copy of the loaded asset, so that the tables set here do not end up in the asset that others
  // get.
  std::shared_ptr<LocalizationConfig> config = std::make_shared<LocalizationConfig>(
      *Assets::Get<LocalizationConfig>(LocalizationConfig::AssetPath));
};

TEST_F(LanguageRules, CapitalsFollowTheLanguageWhileKeysDoNot) {
  StartOn("tr_TR");
  // Were keys lower-cased as Turkish, this one would be "tıtle" and missing.
  EXPECT_EQ(iLoc::T("TITLE").ToUpper().ToString(), "KAZANAN ILIK İZ");
  EXPECT_EQ(LocalizedString::Verbatim("İZ IRK").ToLower().ToString(), "iz ırk");
  iLoc::Instance->_SetLanguage(Language::German);
  EXPECT_EQ(iLoc::T("Title").ToUpper().ToString(), "GRÖSSE");
  iLoc::Instance->_SetLanguage(Language::English);
  // Under English İ stays as it is and ı becomes a plain I.
  EXPECT_EQ(LocalizedString::Verbatim("İz ırk").ToUpper().ToString(), "İZ IRK");
  EXPECT_EQ(LocalizedString::Verbatim("IZ").ToLower().ToString(), "iz");
}

// A Turkish device that plays in English writes English capitals, in code and in a label's style
// alike: the locale of the device never decides them.
TEST_F(LanguageRules, CapitalsFollowTheGamesLanguageNotTheDevices) {
  // ICU's default locale belongs to the whole process, so it is kept here and put back at the end
  // for the tests that follow.
  const icu::Locale before = icu::Locale::getDefault();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("tr_TR"), status);
  StartOn("tr_TR");
  EXPECT_EQ(iLoc::Instance->CurLanguage(), Language::Turkish);
  EXPECT_EQ(LocalizedString::Verbatim("prize wheel").ToUpper().ToString(), "PRİZE WHEEL");
  iLoc::Instance->_SetLanguage(Language::English);
  EXPECT_EQ(LocalizedString::Verbatim("prize wheel").ToUpper().ToString(), "PRIZE WHEEL");
  EXPECT_EQ(engine::Translation::ToUpper("prize wheel"), "PRIZE WHEEL");
  EXPECT_EQ(LocalizedString::Verbatim("PRIZE").ToLower().ToString(), "prize");
  icu::Locale::setDefault(before, status);
}

// If the device's locale is in the chosen language, its region is kept: de_CH with German writes
// 12’345.5. Otherwise the language brings its own region, as German on an American device gives
// de_DE.
TEST_F(LanguageRules, NumbersAndDatesAreWrittenAsTheLanguageWritesThem) {
  struct Case {
    const char* device;
    Language language;
    const char* locale;
    const char* number;
    const char* date;
  };
  const std::vector<Case> cases{
      {"en_US", Language::English, "en_US", "12,345.5", "12/18/2016"},
      {"en_GB", Language::English, "en_GB", "12,345.5", "18/12/2016"},
      {"en_US", Language::German, "de_DE", "12.345,5", "18.12.2016"},
      {"de_CH", Language::German, "de_CH", "12’345.5", "18.12.2016"},
      {"fr_CA", Language::French, "fr_CA", "12\u00A0345,5", "2016-12-18"},
      {"ja_JP", Language::Russian, "ru_RU", "12\u00A0345,5", "18.12.2016"},
      {"en_US", Language::Arabic, "ar_AE", "12,345.5", "18‏/12‏/2016"},
      {"en_US", Language::Japanese, "ja_JP", "12,345.5", "2016/12/18"},
  };
  for (const Case& c : cases) {
    StartOn(c.device);
    iLoc::Instance->_SetLanguage(c.language);
    EXPECT_EQ(NumberFormat::PlayerLocale(), c.locale) << c.device;
    EXPECT_EQ(NumberFormat::Format(12345.5, "N1"), c.number) << c.locale;
    EXPECT_EQ(DateTime::Parse("2016-12-18 12:00:00Z").ToShortDateString(), c.date) << c.locale;
  }
  // Without an iLoc the device's locale is used, and the last case ran on an en_US device.
  iLoc::Instance = nullptr;
  EXPECT_EQ(NumberFormat::PlayerLocale(), "en_US") << "the device's, before there is a language";
}

// The store's savings: the sign, and the space before it, go where the language puts them.
TEST_F(LanguageRules, PercentagesAreWrittenAsTheLanguageWritesThem) {
  const std::vector<std::pair<Language, std::string>> cases{
      {Language::English, "50%"},
      {Language::Turkish, "%50"},
      {Language::French, "50\u00A0%"},
      {Language::German, "50\u00A0%"},
      {Language::Arabic, "50\u200E%\u200E"},
      {Language::Russian, "50\u00A0%"},
  };
  StartOn("en_US");
  for (const auto& [language, expected] : cases) {
    iLoc::Instance->_SetLanguage(language);
    // 0.495 is 49.5 percent, and the half rounds up to 50.
    EXPECT_EQ(NumberFormat::Format(0.495, "P0"), expected) << iLoc::NameOf(language);
  }
  iLoc::Instance->_SetLanguage(Language::German);
  // 12.3456 is 1234.56 percent: one decimal gives 1.234,6, grouped as German does.
  EXPECT_EQ(NumberFormat::Format(12.3456, "P1"), "1.234,6\u00A0%");
}

}  // namespace
