/*
 * Keeps a moment as a UTC instant counted in ticks and converts it from and to text, calendar days
 * and Unix time. Input without a zone is taken as the device's local time and converted on the way
 * in, while output is in UTC. Values stay between First and Last: the constructor from an instant
 * throws outside them, and conversions from calendar dates clamp.
 */
#include "game/foundation/core/DateTime.h"

#include <cmath>
#include <ctime>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/datefmt.h>

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "game/foundation/core/NumberFormat.h"

namespace Wendrel::Utils {
namespace {

using namespace std::chrono;

constexpr DateTime::Instant First = sys_days(year(1) / January / 1);
// One tick before the year 10000, so that the year always has at most four digits.
constexpr DateTime::Instant Last = sys_days(year(10'000) / January / 1) - TimeSpan::Ticks(1);

// What a clock on the device's wall shows, as the instant that it is.
sys_seconds FromLocal(year_month_day date, seconds timeOfDay) {
  const hh_mm_ss time(timeOfDay);
  // A tm counts months from 0 and years from 1900, so May 2016 becomes 4 and 116. The -1 lets
  // mktime find out whether daylight saving time applies.
  std::tm parts{.tm_sec = static_cast<int>(time.seconds().count()),
                .tm_min = static_cast<int>(time.minutes().count()),
                .tm_hour = static_cast<int>(time.hours().count()),
                .tm_mday = static_cast<int>(static_cast<unsigned>(date.day())),
                .tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1,
                .tm_year = static_cast<int>(date.year()) - 1900,
                .tm_isdst = -1};
  return sys_seconds(seconds(std::mktime(&parts)));
}

}  // namespace

DateTime::DateTime() : _dt(First) {}

DateTime::DateTime(Instant dt) : _dt(dt) {
  if (dt < First || dt > Last) throw std::out_of_range("the date is out of range");
}

DateTime::DateTime(int year, int month, int day) {
  const year_month_day date = std::chrono::year(year) / month / day;
  if (!date.ok() || year < 1 || year > MaxValue().Year())
    throw std::out_of_range("there is no such day");
  // An existing day can still leave the range in UTC: midnight on 1 January of year 1, east of
  // Greenwich, lies before First.
  _dt = std::clamp<Instant>(FromLocal(date, 0s), First, Last);
}

DateTime DateTime::Now() { return Instant(engine::Clock::Now()); }

// Goes back ten minutes less than a day: at 12:00 it gives 12:10 of the day before.
DateTime DateTime::Yesterday() { return Now() + -TimeSpan(23h + 50min); }

DateTime DateTime::MaxValue() { return Last; }

DateTime DateTime::FromUnixTime(int64_t secondsSinceEpoch) {
  return DateTime(Instant()).AddSeconds(static_cast<double>(secondsSinceEpoch));
}

DateTime DateTime::Parse(std::string_view s) {
  const auto date = TryParse(s);
  if (!date) throw std::invalid_argument(fmt::format("\"{}\" is not a date", s));
  return *date;
}

std::optional<DateTime> DateTime::TryParse(std::string_view s) {
  // The numbers are those of the capturing groups in the pattern below, so both must change
  // together.
  enum Group { Y = 1, Mo, D, H, Mi, S, Fraction, Zone, Sign, ZoneH, ZoneMi };
  static const std::regex form(
      R"((\d{4})-(\d\d)-(\d\d)(?:[ T]([01]\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(\.\d{1,9})?)?)? ?(Z|([+-])([01]\d):?([0-5]\d))?)");
  // The longest text that fits the pattern has 36 characters, so this only spares the regex longer
  // input.
  constexpr size_t LongestText = 40;
  const std::string text(engine::Trim(s));
  std::smatch match;
  if (text.size() > LongestText || !std::regex_match(text, match, form)) return std::nullopt;

  const auto number = [&](Group group) {
    // A part that was left out counts as 0, so a bare date means midnight.
    return match[group].matched ? std::stoi(match[group]) : 0;
  };
  const year_month_day date = year(number(Y)) / number(Mo) / number(D);
  // The pattern lets through days such as 2016-02-31, which ok() rejects. Year 0 exists in chrono
  // but lies before First.
  if (!date.ok() || number(Y) == 0) return std::nullopt;
  const seconds time = hours(number(H)) + minutes(number(Mi)) + seconds(number(S));
  // The sign applies to hours and minutes together. The offset is then subtracted: 12:00+02:00 is
  // 10:00 UTC, and 12:00-05:30 is 17:30.
  const minutes offset =
      (hours(number(ZoneH)) + minutes(number(ZoneMi))) * (match[Sign] == "-" ? -1 : 1);
  const sys_seconds whole =
      match[Zone].matched ? sys_days(date) + time - offset : FromLocal(date, time);

  constexpr size_t TickDigits = 7;
  // Padding and cutting give exactly seven digits, the number of ticks: ".5" becomes "5000000",
  // half a second. An eighth or ninth digit is dropped.
  const TimeSpan::Ticks fraction(
      match[Fraction].matched ? std::stoi((match[Fraction].str() + "000000").substr(1, TickDigits))
                              : 0);
  return std::clamp<Instant>(whole + fraction, First, Last);
}

// Rounding down to the day, not toward zero, keeps the hour between 0 and 23 before 1970 as well.
int DateTime::Hour() const { return TimeSpan(_dt - floor<days>(_dt)).Hours(); }

int64_t DateTime::UnixTime() const {
  return duration_cast<seconds>(_dt.time_since_epoch()).count();
}

DateTime::operator sys_time<milliseconds>() const { return floor<milliseconds>(_dt); }

std::string DateTime::ToString() const {
  const TimeSpan time = _dt - floor<days>(_dt);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", Year(), Month(), Day(), time.Hours(),
                     time.Minutes(), time.Seconds());
}

std::string DateTime::ToShortDateString() const {
  // The player's locale decides the order and separators, while the calendar and the digits are
  // fixed.
  const icu::Locale locale(
      (NumberFormat::PlayerLocale() + "@calendar=gregorian;numbers=latn").c_str());
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createInstanceForSkeleton("yMd", locale, status));
  // If ICU has no format, the date part of ToString serves, such as "2016-05-01".
  if (!format) return ToString().substr(0, ToString().find(' '));
  // Without this ICU would use its default time zone and could show a neighbouring day.
  format->setTimeZone(*icu::TimeZone::getGMT());
  icu::UnicodeString text;
  std::string result;
  return format->format(TimeSpan(_dt.time_since_epoch()).TotalMilliseconds(), text)
      .toUTF8String(result);
}

size_t DateTime::GetHashCode() const {
  return std::hash<int64_t>()(_dt.time_since_epoch().count());
}

bool DateTime::IsNearlyEqualTo(const DateTime& other, double marginSeconds) const {
  // The order of the two does not matter, and a difference of exactly the margin still counts as
  // equal.
  return std::abs((*this - other).TotalSeconds()) <= marginSeconds;
}

}  // namespace Wendrel::Utils
