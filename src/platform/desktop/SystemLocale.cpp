#include "platform/desktop/SystemLocale.h"

#include <cstdlib>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

namespace platform {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

}  // namespace

std::string SystemLocaleName() {
  std::string locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* name = std::getenv(variable); name && *name) {
      locale = name;
      break;
    }
  }
  // LANGUAGE lists the languages that the user reads, in order, as in "de:en". As for every
  // translated program, it counts unless the locale was set to C on purpose. The region stays
  // that of the locale, since it tells where the device is.
  const std::string bare = locale.substr(0, locale.find_first_of(".@"));
  const char* languages = std::getenv("LANGUAGE");
  if (!languages || !*languages || bare == "C" || bare == "POSIX") return locale;
  const std::string first = std::string(languages).substr(0, std::string(languages).find(':'));
  const icu::Locale chosen(first.substr(0, first.find_first_of(".@")).c_str());
  if (chosen.isBogus() || !*chosen.getLanguage()) return locale;
  if (*chosen.getCountry()) return chosen.getBaseName();
  const icu::Locale where(bare.c_str());
  std::string name = chosen.getLanguage();
  if (*chosen.getScript()) name += std::string("_") + chosen.getScript();
  if (*where.getCountry()) name += std::string("_") + where.getCountry();
  return name;
}

Locale DescribeLocale(const std::string& name) {
  const std::string bare = name.substr(0, name.find_first_of(".@"));
  const bool namesNoLanguage = bare.empty() || bare == "C" || bare == "POSIX";
  const icu::Locale locale(namesNoLanguage ? "en" : bare.c_str());

  UErrorCode status = U_ZERO_ERROR;
  icu::Locale likely = locale;
  likely.addLikelySubtags(status);
  using Symbols = icu::DecimalFormatSymbols;
  const Symbols symbols(likely, status);
  icu::UnicodeString language;
  return {.name = locale.getBaseName(),
          .languageId = locale.getLanguage(),
          .language = ToUtf8(locale.getDisplayLanguage(icu::Locale::getEnglish(), language)),
          .script = likely.getScript(),
          .region = locale.getCountry(),
          .currencyCode = ToUtf8(symbols.getSymbol(Symbols::kIntlCurrencySymbol)),
          .currencySymbol = ToUtf8(symbols.getSymbol(Symbols::kCurrencySymbol))};
}

}  // namespace platform
