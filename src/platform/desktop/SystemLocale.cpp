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
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* name = std::getenv(variable); name && *name) return name;
  }
  return {};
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
