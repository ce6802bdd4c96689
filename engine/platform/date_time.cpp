/*
 * Calendar and clock arithmetic on a single tick count that starts at 0001-01-01. Fields are
 * turned into days since 1970 by DaysFromCivil and back by CivilFromDays, and kDaysToUnixEpoch
 * shifts between the two origins. The constructor clamps the count to 0..MaxTicks, and the rest
 * relies on it: with no negative ticks, plain division and remainder split day from time of day.
 * The kind travels along as a label and matters only in the conversions between UTC and local
 * time.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/wall_clock.h"

namespace tuvari {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719'162;

int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

// Days since 1970-01-01 of a proleptic Gregorian date (civil calendar algorithm on 400-year eras).
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last. For 2000-03-01 the era is 5 and the day in it 0: 5 * 146097 - 719468 = 11017.
  year -= month <= 2 ? 1 : 0;
  int64_t era = (year >= 0 ? year : year - 399) / 400;
  int64_t yearOfEra = year - era * 400;
  int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  int year;
  int month;
  int day;
};

CivilDate CivilFromDays(int64_t days) {
  days += 719468;
  int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days passed so far, so that 365 divides evenly into years. On the era's
  // last day, 146096 - 100 + 4 - 1 = 145999 gives year 399, not 400.
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Reverses the month formula of DaysFromCivil, with March as 0. Day 306 gives 10, which is
  // January, and the day comes out as 1.
  int64_t mp = (5 * dayOfYear + 2) / 153;
  int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day};
}

CivilDate CivilOf(int64_t ticks) { return CivilFromDays(ticks / kTicksPerDay - kDaysToUnixEpoch); }

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 0 for an impossible month means that no day can pass a check against it.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  // The date must be checked before DaysFromCivil, which would turn 30 February into a day in
  // March without complaint. Hour 24 and second 60 are refused as well.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  int64_t days = DaysFromCivil(year, month, day) + kDaysToUnixEpoch;
  int64_t ticks = days * kTicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                  second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
  return DateTime(ticks, kind);
}

// For fields known to be valid; FromParts reports bad ones without throwing.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second, int millisecond,
                      DateTimeKind kind) {
  std::optional<DateTime> value = FromParts(year, month, day, hour, minute, second, millisecond, kind);
  if (!value) throw std::out_of_range("date-time fields out of range");
  return *value;
}

DateTime DateTime::UtcNow() { return DateTime(WallClock::UtcTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
  int64_t limit = MaxTicks / TimeSpan::TicksPerSecond;
  // Clamping first keeps the multiplication from overflowing. Moments outside the calendar then
  // end at its first or last tick through the constructor.
  seconds = std::clamp<int64_t>(seconds, -limit, limit);
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
  int64_t limit = MaxTicks / TimeSpan::TicksPerMillisecond;
  milliseconds = std::clamp<int64_t>(milliseconds, -limit, limit);
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

// Day 0 has to give 1, so DayOfWeek must number Sunday 0 and Monday 1.
DayOfWeek DateTime::GetDayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  CivilDate date = CivilOf(ticks_);
  // Counts from 1: 1 March 2024 is day 61.
  return static_cast<int>(DaysFromCivil(date.year, date.month, date.day) - DaysFromCivil(date.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

int64_t DateTime::ToUnixTimeSeconds() const {
  int64_t sinceEpoch = ticks_ - UnixEpochTicks;
  int64_t seconds = sinceEpoch / TimeSpan::TicksPerSecond;
  // Division rounds towards zero, but moments before 1970 must round down: half a second before
  // the epoch is -1, not 0.
  return sinceEpoch % TimeSpan::TicksPerSecond < 0 ? seconds - 1 : seconds;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
  int64_t sinceEpoch = ticks_ - UnixEpochTicks;
  int64_t milliseconds = sinceEpoch / TimeSpan::TicksPerMillisecond;
  return sinceEpoch % TimeSpan::TicksPerMillisecond < 0 ? milliseconds - 1 : milliseconds;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset that applies at the UTC moment this local time stands for.
  int64_t guess = ticks_ - WallClock::LocalOffset(ticks_).Ticks();
  // The first guess reads the offset as if local time were UTC, which can be wrong near a clock
  // change. Say the offset goes from +1 to +2 at 01:00 UTC: local 01:30 first gets +2 and the
  // guess 23:30, where the offset is +1, and so ends at the right 00:30.
  return DateTime(ticks_ - WallClock::LocalOffset(guess).Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  // Any kind but Local is taken as UTC, just as ToUniversalTime takes any kind but Utc as local.
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + WallClock::LocalOffset(ticks_).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::Add(TimeSpan span) const {
  int64_t result = 0;
  // A sum too large for 64 bits becomes MaxTicks. One that fits but leaves the calendar is cut by
  // the constructor, so going back past the start gives 0.
  if (__builtin_add_overflow(ticks_, span.Ticks(), &result)) result = span.Ticks() > 0 ? MaxTicks : 0;
  return DateTime(result, kind_);
}

DateTime DateTime::AddMonths(int months) const {
  CivilDate date = CivilOf(ticks_);
  // Months counted from year 0, so 12 is January of year 1 and 120000 would be year 10000. Results
  // beyond either end lose their time of day too.
  int64_t index = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + months;
  if (index < 12) return DateTime(0, kind_);
  if (index >= 10000 * 12) return DateTime(MaxTicks, kind_);
  int year = static_cast<int>(index / 12);
  int month = static_cast<int>(index % 12) + 1;
  // 31 January 2024 plus one month is 29 February. The lost days do not return: another month
  // gives 29 March.
  int day = std::min(date.day, DaysInMonth(year, month));
  int64_t days = DaysFromCivil(year, month, day) + kDaysToUnixEpoch;
  return DateTime(days * kTicksPerDay + ticks_ % kTicksPerDay, kind_);
}

}  // namespace tuvari
