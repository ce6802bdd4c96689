/*
 * Builds, adds, prints and parses durations held as a signed 64-bit tick count. Conversions from
 * fractional units pass through FromUnits, which rounds and clamps, while sums and differences use
 * overflow-checked operations and clamp through Saturate. ToString and Parse both work on an
 * unsigned magnitude with a separate sign, so even the smallest value, whose magnitude has no
 * positive int64_t form, can be written and read back.
 */
#include "engine/platform/time_span.h"

#include <cctype>
#include <cmath>

namespace tuvari {
namespace {

// The largest millisecond count whose product with the ticks per millisecond still fits:
// 922337203685477.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;

TimeSpan FromUnits(double count, double millisecondsPerUnit) {
  // NaN fails both range checks below and would reach the integer cast, which is undefined for it.
  if (std::isnan(count)) return TimeSpan::Zero();
  // Rounded to whole milliseconds, halves away from zero.
  double milliseconds = count * millisecondsPerUnit + (count >= 0 ? 0.5 : -0.5);
  // Both limits are tested before the cast, because converting an out-of-range double to an
  // integer is undefined.
  if (milliseconds >= static_cast<double>(kMaxMilliseconds)) return TimeSpan::MaxValue();
  if (milliseconds <= static_cast<double>(-kMaxMilliseconds)) return TimeSpan::MinValue();
  // The cast drops the fraction after the half was added: 2.5 ms becomes 3.0 and then 30000 ticks,
  // and -2.5 ms becomes -30000.
  return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

// The caller supplies the direction, since the sign of a wrapped result cannot be used for it.
int64_t Saturate(bool overflow, int64_t result, bool positive) {
  if (!overflow) return result;
  return positive ? INT64_MAX : INT64_MIN;
}

// Expects 0 to 99; anything else would not give two digits.
void AppendTwoDigits(std::string& out, int64_t value) {
  out.push_back(static_cast<char>('0' + value / 10));
  out.push_back(static_cast<char>('0' + value % 10));
}

// A small cursor over the text being parsed.
struct Reader {
  std::string_view text;
  size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  bool Take(char c) {
    if (AtEnd() || text[pos] != c) return false;
    ++pos;
    return true;
  }
  void SkipBlanks() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  }
  // Reads 1..maxDigits digits; `count` receives how many were read.
  bool Number(int64_t& value, int maxDigits, int* count = nullptr) {
    size_t start = pos;
    value = 0;
    // Digits beyond maxDigits stay unread, so in "123" with a limit of 2 the "3" is left for the
    // caller's next check to reject.
    while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text[pos])) && static_cast<int>(pos - start) < maxDigits) {
      value = value * 10 + (text[pos] - '0');
      ++pos;
    }
    if (count) *count = static_cast<int>(pos - start);
    return pos > start;
  }
};

}  // namespace

TimeSpan TimeSpan::FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds) {
  // Parts may have mixed signs: 1 day and -1 hour give 23 hours.
  return TimeSpan(days * TicksPerDay) + TimeSpan(hours * TicksPerHour) + TimeSpan(minutes * TicksPerMinute) +
         TimeSpan(seconds * TicksPerSecond) + TimeSpan(milliseconds * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, 1'000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, 1.0); }

TimeSpan TimeSpan::Duration() const {
  // Negating INT64_MIN would overflow, so it is handled first.
  if (ticks_ == INT64_MIN) return MaxValue();
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t result = 0;
  bool overflow = __builtin_add_overflow(ticks_, other.ticks_, &result);
  // Addition overflows only when both operands have the same sign, so the sign of other gives the
  // direction.
  return TimeSpan(Saturate(overflow, result, other.ticks_ > 0));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t result = 0;
  bool overflow = __builtin_sub_overflow(ticks_, other.ticks_, &result);
  // Subtracting a negative value can only overflow upwards, a positive one only downwards.
  return TimeSpan(Saturate(overflow, result, other.ticks_ < 0));
}

// Going through the subtraction turns MinValue into MaxValue instead of overflowing.
TimeSpan TimeSpan::operator-() const { return TimeSpan(0) - *this; }

std::string TimeSpan::ToString() const {
  std::string out;
  // Work on the magnitude in unsigned so that MinValue is written correctly.
  uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  if (ticks_ < 0) out.push_back('-');
  uint64_t days = magnitude / TicksPerDay;
  uint64_t rest = magnitude % TicksPerDay;
  if (days > 0) out += std::to_string(days) + ".";
  AppendTwoDigits(out, static_cast<int64_t>(rest / TicksPerHour));
  out.push_back(':');
  AppendTwoDigits(out, static_cast<int64_t>(rest / TicksPerMinute % 60));
  out.push_back(':');
  AppendTwoDigits(out, static_cast<int64_t>(rest / TicksPerSecond % 60));
  int64_t fraction = static_cast<int64_t>(rest % TicksPerSecond);
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    // The fraction is below 10000000, so it has at most seven digits. Leading zeros keep its place
    // value: 1500 ticks are written ".0001500".
    out += "." + std::string(7 - digits.size(), '0') + digits;
  }
  return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  Reader in{text};
  in.SkipBlanks();
  bool negative = in.Take('-');
  int64_t first = 0;
  // Eight digits are enough for the largest day count in range, 10675199. What this first number
  // means depends on the character after it.
  if (!in.Number(first, 8)) return std::nullopt;
  int64_t days = 0;
  int64_t hours = 0;
  int64_t minutes = 0;
  int64_t seconds = 0;
  int64_t fraction = 0;
  bool hasTime = true;
  // A dot makes the first number days: "1.02:03" is 1 day, 2 hours and 3 minutes.
  if (in.Take('.')) {
    days = first;
    if (!in.Number(hours, 2)) return std::nullopt;
  } else if (!in.AtEnd() && in.text[in.pos] == ':') {
    hours = first;
  } else {
    // A number alone counts days, so "5" is five days.
    days = first;
    hasTime = false;
  }
  if (hasTime) {
    if (!in.Take(':') || !in.Number(minutes, 2)) return std::nullopt;
    if (in.Take(':')) {
      if (!in.Number(seconds, 2)) return std::nullopt;
      if (in.Take('.')) {
        int count = 0;
        if (!in.Number(fraction, 7, &count)) return std::nullopt;
        // Scales the digits to ticks: ".5" is read as 5 and becomes 5000000.
        for (int i = count; i < 7; ++i) fraction *= 10;
      }
    }
  }
  in.SkipBlanks();
  // Two-digit fields can still hold values such as 24 hours or 60 seconds, which are refused here
  // and not carried over.
  if (!in.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  // Summed as a magnitude; MinValue's magnitude is one more than MaxValue's.
  unsigned __int128 magnitude = static_cast<unsigned __int128>(days) * TicksPerDay + hours * TicksPerHour +
                                minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
  unsigned __int128 limit = static_cast<unsigned __int128>(INT64_MAX) + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  uint64_t value = static_cast<uint64_t>(magnitude);
  // Negated while unsigned, so that a magnitude of 2^63 turns into INT64_MIN without signed
  // overflow.
  return TimeSpan(negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value));
}

}  // namespace tuvari
