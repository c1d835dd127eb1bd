#include "game/foundation/core/NumberFormat.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <unicode/numberformatter.h>

#include "game/foundation/localisation/iLoc.h"
#include "platform/Platform.h"

namespace {

namespace number = icu::number;

struct Form {
  int decimals = 0;
  bool isGrouped = false;
  bool isCurrency = false;
  bool hidesZero = false;
  bool isPercent = false;
};

Form ReadForm(std::string_view format) {
  constexpr int UsualDecimals = 2;
  if (!format.empty() && format.find_first_not_of("#,0") == format.npos) {
    return {.isGrouped = format.find(',') != format.npos, .hidesZero = !format.ends_with('0')};
  }
  const bool hasCount = format.size() == 2 && format[1] >= '0' && format[1] <= '9';
  if (format.find_first_of("NFCP") != 0 || (format.size() > 1 && !hasCount)) {
    throw std::invalid_argument("unknown number format \"" + std::string(format) + '"');
  }
  return {.decimals = hasCount ? format[1] - '0' : UsualDecimals,
          .isGrouped = format[0] != 'F',
          .isCurrency = format[0] == 'C',
          .isPercent = format[0] == 'P'};
}

// The price list is in US dollars wherever the device is: a price in the locale's own currency
// would be the same number of yen or euros.
icu::CurrencyUnit PriceListCurrency() {
  UErrorCode status = U_ZERO_ERROR;
  return {u"USD", status};
}

number::LocalizedNumberFormatter MakeFormatter(const Form& form, const std::string& localeName) {
  // The game's fonts and layouts are made for these digits in every language.
  const icu::Locale locale((localeName + "@numbers=latn").c_str());
  auto formatter = number::NumberFormatter::withLocale(locale)
                       .precision(number::Precision::fixedFraction(form.decimals))
                       .roundingMode(UNUM_ROUND_HALFUP)
                       .sign(UNUM_SIGN_NEGATIVE)
                       .grouping(form.isGrouped ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF);
  if (form.isPercent) {
    // Where the sign goes, and the space before it, are the locale's: "50 %", "%50".
    return formatter.unit(icu::MeasureUnit::getPercent()).scale(number::Scale::powerOfTen(2));
  }
  return form.isCurrency ? formatter.unit(PriceListCurrency()) : formatter;
}

bool WritesSignAfterAmount(const std::string& locale) { return locale.starts_with("ar"); }

// An amount in an Arabic text reads before its sign. The mark opens a price that stands alone as
// right-to-left, so that the sign shows at its left.
std::string WithDollarSign(const std::string& amount, const std::string& locale) {
  return WritesSignAfterAmount(locale) ? "\u200F" + amount + "\u00A0$" : "$" + amount;
}

}  // namespace

std::string NumberFormat::Dollars(double value, std::string_view format) {
  return Dollars(value, format, PlayerLocale());
}

std::string NumberFormat::Dollars(double value, std::string_view format,
                                  const std::string& locale) {
  const Form form = ReadForm(format);
  if (form.isCurrency) return Format(value, format, locale);
  return WithDollarSign(Format(value, format, locale), locale);
}

std::string NumberFormat::Format(double value, std::string_view format) {
  return Format(value, format, PlayerLocale());
}

std::string NumberFormat::PlayerLocale() {
  return iLoc::Instance ? iLoc::LocaleFor(iLoc::Instance->CurLanguage())
                        : platform::Current().Device().Locale().name;
}

std::string NumberFormat::Format(double value, std::string_view format, const std::string& locale) {
  // Labels that count up ask in every frame, and a formatter is slow to make.
  static std::map<std::string, number::LocalizedNumberFormatter> formatters;
  const Form form = ReadForm(format);
  if (form.hidesZero && std::round(value) == 0) return "";
  if (form.isCurrency && WritesSignAfterAmount(locale)) {
    // The locale's own sign, "US$", would set the price list apart from the game's "$".
    return WithDollarSign(Format(value, "N" + std::to_string(form.decimals), locale), locale);
  }

  const auto [entry, isNew] = formatters.try_emplace(locale + ' ' + std::string(format));
  if (isNew) entry->second = MakeFormatter(form, locale);
  UErrorCode status = U_ZERO_ERROR;
  std::string text;
  return entry->second.formatDouble(value, status).toString(status).toUTF8String(text);
}
