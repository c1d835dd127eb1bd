// Numbers as the player reads them, with the separators of the device's locale. Halves round away
// from zero.
//
//   "#"                     whole; nothing for zero
//   "#,#"  "#,###"          whole and grouped; nothing for zero
//   "#,0"  "#,##0"  "N0"    whole and grouped
//   "N2"   "N"              grouped, with so many decimals (two without a number)
//   "F0"   "F"              the same, not grouped
//   "C0"   "C"              the same, as an amount of the locale's currency
#pragma once

#include <string>
#include <string_view>

namespace NumberFormat {

// Throws std::invalid_argument for any other format.
std::string Format(double value, std::string_view format);
// In a locale such as "fr_FR".
std::string Format(double value, std::string_view format, const std::string& locale);

}  // namespace NumberFormat
