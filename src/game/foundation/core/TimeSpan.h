// A length of time, which may be negative, in ticks of 100 nanoseconds.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

class TimeSpan {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

  constexpr TimeSpan() = default;
  template <std::integral Rep, class Period>
  constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
      : _ticks(std::chrono::duration_cast<Ticks>(duration)) {}

  // Rounded to whole milliseconds, halves away from zero. They throw std::out_of_range beyond the
  // span of all dates.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  // Its parts as a clock shows them, each with the span's sign.
  int Days() const { return static_cast<int>(_ticks / std::chrono::days(1)); }
  int Hours() const { return static_cast<int>(_ticks / std::chrono::hours(1) % 24); }
  int Minutes() const { return static_cast<int>(_ticks / std::chrono::minutes(1) % 60); }
  int Seconds() const { return static_cast<int>(_ticks / std::chrono::seconds(1) % 60); }

  double TotalMilliseconds() const {
    return std::chrono::duration<double, std::milli>(_ticks).count();
  }
  double TotalSeconds() const { return std::chrono::duration<double>(_ticks).count(); }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalMinutes() / 60; }
  double TotalDays() const { return TotalHours() / 24; }
  Ticks Duration() const { return _ticks; }

  TimeSpan operator+(TimeSpan other) const { return _ticks + other._ticks; }
  TimeSpan operator-(TimeSpan other) const { return _ticks - other._ticks; }
  TimeSpan operator-() const { return -_ticks; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  Ticks _ticks{0};
};
