/*
 * Turns a DateTime into text in three steps: a standard letter is expanded into a custom pattern,
 * the pattern is split into tokens, and the tokens are appended in order to one string. Literal
 * tokens are copied, while field tokens go through AppendField, which picks the number, name or
 * offset to write from the letter and its repeat count. Names and designators come from the chosen
 * culture, except for the forms that are pinned to the invariant one.
 */
#include "engine/platform/date_time.h"
#include "engine/platform/date_time_pattern.h"
#include "engine/platform/wall_clock.h"

namespace tuvari {
namespace {

// The width is a minimum and a longer number is never cut: 7 at width 2 gives "07", 2024 at width
// 3 gives "2024".
void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
  out += digits;
}

// The seven fraction digits of the second, cut to `count`; F-style drops trailing zeros.
void AppendFraction(std::string& out, int64_t ticks, int count, bool trimZeros) {
  std::string digits;
  AppendPadded(digits, ticks % TimeSpan::TicksPerSecond, 7);
  // Digits are cut, not rounded, so a second is never carried: 1,200,000 ticks at count 3 give
  // "120", and trimming leaves "12".
  digits.resize(static_cast<size_t>(std::min(count, 7)));
  if (trimZeros) {
    size_t last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
    // With no digit left, the point written before them goes too.
    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
  }
  out += digits;
}

// The zone's offset is looked up by UTC instant, hence the conversion first. Unspecified values
// take the same path as Local ones.
TimeSpan OffsetOf(const DateTime& value) {
  if (value.Kind() == DateTimeKind::Utc) return TimeSpan::Zero();
  return WallClock::LocalOffset(value.ToUniversalTime().Ticks());
}

void AppendOffset(std::string& out, TimeSpan offset, int count) {
  int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  // The sign is written before the hours are split off, so -30 minutes keeps its minus: "-00:30"
  // at count 3.
  out.push_back(minutes < 0 ? '-' : '+');
  if (minutes < 0) minutes = -minutes;
  AppendPadded(out, minutes / 60, count == 1 ? 1 : 2);
  if (count >= 3) {
    out.push_back(':');
    AppendPadded(out, minutes % 60, 2);
  }
}

void AppendField(std::string& out, const DatePatternToken& token, const DateTime& value, const DateTimeFormatInfo& info) {
  int count = token.count;
  switch (token.field) {
    case 'd':
      if (count <= 2) {
        AppendPadded(out, value.Day(), count);
      } else {
        const auto& names = count == 3 ? info.abbreviatedDayNames : info.dayNames;
        // The enum starts at Sunday = 0, so the name tables must start with Sunday too.
        out += names[static_cast<size_t>(value.GetDayOfWeek())];
      }
      break;
    case 'M':
      if (count <= 2) {
        AppendPadded(out, value.Month(), count);
      } else {
        const auto& names = count == 3 ? info.abbreviatedMonthNames : info.monthNames;
        out += names[static_cast<size_t>(value.Month() - 1)];
      }
      break;
    case 'y':
      if (count <= 2) {
        AppendPadded(out, value.Year() % 100, count);
      } else {
        AppendPadded(out, value.Year(), count);
      }
      break;
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    case 'h': AppendPadded(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(count, 2)); break;
    case 'H': AppendPadded(out, value.Hour(), std::min(count, 2)); break;
    case 'm': AppendPadded(out, value.Minute(), std::min(count, 2)); break;
    case 's': AppendPadded(out, value.Second(), std::min(count, 2)); break;
    case 'f': AppendFraction(out, value.Ticks(), count, false); break;
    case 'F': AppendFraction(out, value.Ticks(), count, true); break;
    case 't': {
      const std::string& designator = value.Hour() < 12 ? info.amDesignator : info.pmDesignator;
      out += count == 1 ? designator.substr(0, 1) : designator;
      break;
    }
    case 'g': out += "A.D."; break;
    case 'K':
      // An Unspecified value writes nothing for K, whereas z writes an offset for every kind.
      if (value.Kind() == DateTimeKind::Utc) out += "Z";
      if (value.Kind() == DateTimeKind::Local) AppendOffset(out, OffsetOf(value), 3);
      break;
    case 'z': AppendOffset(out, OffsetOf(value), count); break;
    default: break;
  }
}

}  // namespace

std::string DateTime::ToString() const { return ToString("G", CultureInfo::Current()); }

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
  const DateTimeFormatInfo& info = culture.dateTimeFormat;
  std::string pattern = ExpandStandardDateFormat(format.empty() ? "G" : format, info);
  // The round-trip and universal forms never depend on the culture.
  const DateTimeFormatInfo& used = (format == "o" || format == "O" || format == "s" || format == "u")
                                       ? CultureInfo::Invariant().dateTimeFormat
                                       : info;
  std::string out;
  for (const DatePatternToken& token : TokenizeDatePattern(pattern, used)) {
    if (token.field == 0) {
      out += token.literal;
    } else {
      AppendField(out, token, *this, used);
    }
  }
  return out;
}

}  // namespace tuvari
