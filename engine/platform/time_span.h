#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tuvari {

// A signed duration in 100-nanosecond ticks.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 600'000'000;
  static constexpr int64_t TicksPerHour = 36'000'000'000;
  static constexpr int64_t TicksPerDay = 864'000'000'000;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Days, hours, minutes, seconds and milliseconds added up (each may be negative).
  static TimeSpan FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds = 0);

  // From a count of units, rounded to the nearest millisecond; out of range saturates.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Components: whole days, then the hours (0..23), minutes, seconds and
  // milliseconds left over, all with the sign of the span.
  int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
  int32_t Hours() const { return static_cast<int32_t>(ticks_ / TicksPerHour % 24); }
  int32_t Minutes() const { return static_cast<int32_t>(ticks_ / TicksPerMinute % 60); }
  int32_t Seconds() const { return static_cast<int32_t>(ticks_ / TicksPerSecond % 60); }
  int32_t Milliseconds() const { return static_cast<int32_t>(ticks_ / TicksPerMillisecond % 1000); }
  // The whole span in one unit, with fractions.
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  // The absolute value (MinValue saturates to MaxValue).
  TimeSpan Duration() const;

  // Arithmetic saturates at MinValue and MaxValue instead of wrapping.
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The constant form "[-][d.]hh:mm:ss[.fffffff]", e.g. "2.00:00:00", "-00:00:01.5000000".
  std::string ToString() const;
  // Reads "[-]d", "[-][d.]hh:mm" or "[-][d.]hh:mm:ss[.f...]" (1 to 7 fraction
  // digits), with blanks around; hours 0-23, minutes and seconds 0-59.
  // Anything else, or a value out of range, gives nothing.
  static std::optional<TimeSpan> Parse(std::string_view text);

 private:
  int64_t ticks_ = 0;
};

}  // namespace tuvari
