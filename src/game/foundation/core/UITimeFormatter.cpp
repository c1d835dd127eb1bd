/*
 * Splits a span into days, hours, minutes and seconds, drops leading zero units and joins the rest
 * with their translated unit names. The short and long forms share these steps; the short one only
 * cuts the list before joining.
 */
#include "game/foundation/core/UITimeFormatter.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "game/foundation/localisation/iLoc.h"

namespace UITimeFormatter {
namespace {

struct Amount {
  int count;
  const char* unitKey;
};

// From the largest unit that counts, but never fewer than minutes and seconds.
std::vector<Amount> AmountsOf(TimeSpan t) {
  constexpr double NoTime = 0.01;
  const bool hasAWholeSecond = t.TotalSeconds() >= 1;
  // Spans within 0.01 s of zero still read "0m 0s"; negative ones beyond that, and fractions such
  // as 0.5 s, give an empty list and so an empty text.
  if (!hasAWholeSecond && std::abs(t.TotalSeconds()) >= NoTime) return {};
  std::vector<Amount> amounts{
      {t.Days(), "timeD"}, {t.Hours(), "timeH"}, {t.Minutes(), "timeM"}, {t.Seconds(), "timeS"}};
  while (amounts.size() > 2 && amounts.front().count == 0) amounts.erase(amounts.begin());
  return amounts;
}

std::string Join(const std::vector<Amount>& amounts) {
  std::vector<std::string> texts;
  texts.reserve(amounts.size());
  for (const auto& [count, unitKey] : amounts)
    texts.push_back(std::to_string(count) + iLoc::T(unitKey).ToString());
  return fmt::to_string(fmt::join(texts, " "));
}

}  // namespace

std::string GetString(TimeSpan t) {
  std::vector<Amount> amounts = AmountsOf(t);
  // A second unit of zero is left out: 3600 s is 1h, 0m, 0s and reads "1h", while 90061 s reads
  // "1d 1h".
  if (amounts.size() > 2) amounts.resize(amounts[1].count > 0 ? 2 : 1);
  return Join(amounts);
}

// Cutting first turns 0.9 into zero, which reads "0m 0s", whereas a TimeSpan of 0.9 s has no text.
std::string GetString(double secs) { return GetString(TimeSpan::FromSeconds(std::trunc(secs))); }

std::string GetLongerString(TimeSpan t) { return Join(AmountsOf(t)); }

std::string GetLongerString(double secs) {
  return GetLongerString(TimeSpan::FromSeconds(std::trunc(secs)));
}

}  // namespace UITimeFormatter
