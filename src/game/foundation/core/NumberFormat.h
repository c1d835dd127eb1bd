// Numbers as the player reads them, with the separators of the locale of the player's language.
// Halves round away from zero.
//
//   "#"                     whole; nothing for zero
//   "#,#"  "#,###"          whole and grouped; nothing for zero
//   "#,0"  "#,##0"  "N0"    whole and grouped
//   "N2"   "N"              grouped, with so many decimals (two without a number)
//   "F0"   "F"              the same, not grouped
//   "C0"   "C"              the same, as an amount of US dollars, the currency of the price list
//   "P0"   "P"              a share as a percentage, 0.5 being 50 %, with the locale's sign and
//   space
//
// The game's own money is never written as the locale's currency: cash is "$" and a grouped number
// in every language, and the store writes its real prices itself. Arabic writes the sign after the
// amount, as its locales do with their Latin digits, for cash and prices alike: "1,250 $".
#pragma once

#include <string>
#include <string_view>

namespace NumberFormat {

// Throws std::invalid_argument for any other format.
std::string Format(double value, std::string_view format);
// The locale in which numbers and dates are written for the player, such as "de_AT". It follows
// the language; before there is one it is the device's.
std::string PlayerLocale();
// In a locale such as "fr_FR".
std::string Format(double value, std::string_view format, const std::string& locale);
// An amount of the game's cash, or of the price list's dollars, with its "$": `format` is one of
// the number formats above.
std::string Dollars(double value, std::string_view format);
std::string Dollars(double value, std::string_view format, const std::string& locale);

}  // namespace NumberFormat
