// The game's one kind of date: an instant from the year 1 to 9999, always in UTC. Where a date may
// be missing it is a std::optional.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/core/TimeSpan.h"

namespace Wendrel::Utils {

class DateTime {
 public:
  using Instant = std::chrono::sys_time<TimeSpan::Ticks>;

  // The smallest date.
  DateTime();
  // Whatever would leave the range of dates throws std::out_of_range.
  DateTime(Instant dt);
  // Midnight at the start of that day where the device is.
  DateTime(int year, int month, int day);

  static DateTime Now();
  // Ten minutes short of a day ago, so that a new player's first crown box is nearly due.
  static DateTime Yesterday();
  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime FromUnixTime(int64_t secondsSinceEpoch);

  // "2016-05-01 00:00:00Z", or the same with a "T", a fraction, an offset in place of the "Z", or
  // no time at all. A text without a zone is in the device's. Parse throws std::invalid_argument.
  static DateTime Parse(std::string_view s);
  static std::optional<DateTime> TryParse(std::string_view s);

  int Year() const { return static_cast<int>(Date().year()); }
  int Month() const { return static_cast<int>(static_cast<unsigned>(Date().month())); }
  int Day() const { return static_cast<int>(static_cast<unsigned>(Date().day())); }
  int Hour() const;
  int64_t UnixTime() const;
  operator std::chrono::sys_time<std::chrono::milliseconds>() const;

  // As it is saved: "2016-05-01 00:00:00Z", in any language.
  std::string ToString() const;
  // As the locale of the player's language writes a date: day, month and year in its order.
  std::string ToShortDateString() const;
  size_t GetHashCode() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime operator+(TimeSpan span) const { return _dt + span.Duration(); }
  TimeSpan operator-(const DateTime& rhs) const { return _dt - rhs._dt; }

  auto operator<=>(const DateTime&) const = default;
  bool IsNearlyEqualTo(const DateTime& other, double marginSeconds) const;

 private:
  std::chrono::year_month_day Date() const { return std::chrono::floor<std::chrono::days>(_dt); }

  Instant _dt;
};

}  // namespace Wendrel::Utils
