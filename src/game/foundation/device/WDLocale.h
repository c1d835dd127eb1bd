// The device's language, region and currency.
#pragma once

#include <string>

struct WDLocale {
  std::string LanguageId;
  std::string Language;
  std::string Region;
  std::string CurrencyCode;
  std::string CurrencySymbol;
};
