#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/culture_info.h"
#include "engine/platform/time_span.h"

namespace tuvari {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day: 100-nanosecond ticks since 0001-01-01
// 00:00:00 (proleptic Gregorian), up to the last tick of 9999-12-31. Tick 0,
// the minimum value, is what the game stores for "unset". Comparisons and
// differences look at the ticks only, as the kind is a label.
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Ticks outside [0, MaxTicks] are clamped.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // A calendar moment; nothing when a field is out of range (month 13, 30 February, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
  // As FromParts, for fields known to be valid; throws std::out_of_range otherwise.
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
                     DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  // The wall clock (see WallClock), in UTC or in the system time zone.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime FromUnixTimeSeconds(int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  DayOfWeek GetDayOfWeek() const;
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Unix time (seconds or milliseconds since 1970-01-01 UTC) of these ticks read as UTC.
  int64_t ToUnixTimeSeconds() const;
  int64_t ToUnixTimeMilliseconds() const;
  // Between UTC and the system time zone; a Utc value is unchanged by
  // ToUniversalTime, a Local one by ToLocalTime. Results are clamped to the range.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Arithmetic clamps at MinValue and MaxValue.
  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(int64_t ticks) const { return Add(TimeSpan(ticks)); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }
  // Calendar months and years; the day is cut to the month's length (31 Jan + 1 month = 28/29 Feb).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // Text forms. A one-letter format is a standard one ("G" short date and
  // long time, "d", "D", "t", "T", "g", "s", "o", "u"); anything else a custom
  // pattern (dd, MM, MMMM, yyyy, HH, hh, mm, ss, fffffff, tt, ...).
  // ToString() is the current culture's general form; the invariant general
  // form is "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  std::string ToString(std::string_view format, const CultureInfo& culture = CultureInfo::Invariant()) const;
  std::string ToString(const CultureInfo& culture) const { return ToString("G", culture); }

  // Reads the culture's general or short-date form, tolerating one-digit
  // fields, a missing seconds or time part and a missing AM/PM designator;
  // also ISO "yyyy-MM-dd[THH:mm:ss[.fffffff]][Z]". Nothing when the text
  // is no valid date (month 13, 31 April, ...). A trailing Z gives a Utc value.
  static std::optional<DateTime> Parse(std::string_view text, const CultureInfo& culture = CultureInfo::Invariant());
  // Reads text written exactly in `format` (standard letter or custom pattern).
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                            const CultureInfo& culture = CultureInfo::Invariant());

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace tuvari
