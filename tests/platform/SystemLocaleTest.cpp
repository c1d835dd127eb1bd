/*
 * Feeds combinations of the four locale variables to SystemLocaleName and checks the name it
 * settles on, then checks how a name splits into language and region. The variables belong to the
 * whole process, so their old values are put back afterwards.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/desktop/SystemLocale.h"

namespace platform {
namespace {

TEST(SystemLocale, TakesTheLanguageFirstAndTheRegionFromTheLocale) {
  struct Case {
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    const char* name;
  };
  // LC_ALL goes before LC_MESSAGES, and that before LANG. From "de:en" the first language is taken
  // and borrows its region from en_GB, giving "de_GB", while "pt_BR" keeps its own.
  const std::vector<Case> cases{
      {"", "", "", "en_GB.UTF-8", "en_GB.UTF-8"},
      {"", "", "tr_TR.UTF-8", "en_GB.UTF-8", "tr_TR.UTF-8"},
      {"", "ja_JP.UTF-8", "tr_TR.UTF-8", "en_GB.UTF-8", "ja_JP.UTF-8"},
      {"de:en", "", "", "en_GB.UTF-8", "de_GB"},
      {"pt_BR:pt", "", "", "en_US.UTF-8", "pt_BR"},
      {"zh_Hant:zh", "", "", "", "zh_Hant"},
      {"ar", "", "", "", "ar"},
      // A locale set to C on purpose speaks no other language.
      {"fr", "C.UTF-8", "", "fr_FR.UTF-8", "C.UTF-8"},
  };
  std::map<std::string, std::optional<std::string>> before;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An unset variable is kept apart from an empty one, so that it is unset again and not left
    // empty.
    before[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  for (const Case& c : cases) {
    setenv("LANGUAGE", c.language, 1);
    setenv("LC_ALL", c.all, 1);
    setenv("LC_MESSAGES", c.messages, 1);
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(SystemLocaleName(), c.name) << c.language << ' ' << c.all << ' ' << c.lang;
  }
  for (const auto& [name, value] : before) {
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
  EXPECT_EQ(DescribeLocale("de_GB").languageId, "de");
  EXPECT_EQ(DescribeLocale("de_GB").region, "GB");
}

}  // namespace
}  // namespace platform
