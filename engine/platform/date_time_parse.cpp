/*
 * Reads text into a DateTime along two paths: Parse scans leniently for a date, a time and an
 * offset, while ParseExact follows the tokens of a pattern. Both move a TextReader over the text
 * and collect what they find in a DateFields. Assemble then applies the AM/PM rule, fills in
 * missing date parts, checks ranges and shifts to UTC. A failed step ends the whole read with no
 * value, so half-filled fields never reach a caller.
 */
#include <array>
#include <cctype>
#include <strings.h>

#include "engine/platform/date_time.h"
#include "engine/platform/date_time_pattern.h"

namespace tuvari {
namespace {

// Fields collected while reading; -1 for what the text did not give.
struct DateFields {
  // Assemble turns a missing date part into 1, so "14:30" read with "HH:mm" gives 14:30 on
  // 0001-01-01.
  int year = -1;
  int month = -1;
  int day = -1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t fraction = 0;  // ticks within the second
  int dayOfWeek = -1;
  int designator = 0;  // 0 none, 1 AM, 2 PM
  bool utc = false;
  // Local time minus UTC, positive east of Greenwich; Assemble subtracts it.
  int64_t offsetTicks = 0;
  bool hasOffset = false;
};

// A cursor over text it does not own. Copying it is cheap, so the readers below try a match on a
// copy and keep the copy only on success. pos must not pass text.size(), as substr would throw.
struct TextReader {
  std::string_view text;
  size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  char Peek() const { return AtEnd() ? '\0' : text[pos]; }
  bool PeekDigit() const { return std::isdigit(static_cast<unsigned char>(Peek())) != 0; }
  void SkipBlanks() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  }
  bool Take(std::string_view literal) {
    if (text.substr(pos, literal.size()) != literal) return false;
    pos += literal.size();
    return true;
  }
  bool TakeIgnoringCase(std::string_view word) {
    // The length check keeps strncasecmp inside the view, which need not end in a null character.
    // Empty words are refused, so a blank entry in a name table never matches.
    if (word.empty() || text.size() - pos < word.size()) return false;
    if (strncasecmp(text.data() + pos, word.data(), word.size()) != 0) return false;
    pos += word.size();
    return true;
  }
  // Reads between minDigits and maxDigits digits.
  bool Number(int64_t& value, int minDigits, int maxDigits, int* count = nullptr) {
    size_t start = pos;
    value = 0;
    while (PeekDigit() && static_cast<int>(pos - start) < maxDigits) value = value * 10 + (text[pos++] - '0');
    int read = static_cast<int>(pos - start);
    // The count includes leading zeros, which the value alone loses; callers use it to scale
    // fractions and to tell years from days.
    if (count) *count = read;
    if (read < minDigits) {
      pos = start;
      return false;
    }
    return true;
  }
  void SkipDigits() {
    while (PeekDigit()) ++pos;
  }
  bool Int(int& value, int minDigits, int maxDigits, int* count = nullptr) {
    int64_t wide = 0;
    if (!Number(wide, minDigits, maxDigits, count)) return false;
    value = static_cast<int>(wide);
    return true;
  }
};

// Two-digit years fall into 1950-2049.
int ExpandTwoDigitYear(int year) { return year < 50 ? 2000 + year : 1900 + year; }

// Matches the longest of the names (case ignored); gives its index.
template <size_t N>
bool TakeName(TextReader& in, const std::array<std::string, N>& names, int& index) {
  int best = -1;
  for (size_t i = 0; i < N; ++i) {
    // Only a strictly longer name can replace the best one, so when one name begins another the
    // longer wins, and equal lengths keep the first.
    if (best >= 0 && names[i].size() <= names[static_cast<size_t>(best)].size()) continue;
    TextReader probe = in;
    if (probe.TakeIgnoringCase(names[i])) best = static_cast<int>(i);
  }
  if (best < 0) return false;
  in.pos += names[static_cast<size_t>(best)].size();
  index = best;
  return true;
}

// When neither designator matches, the cursor and the result stay as they were, so a caller can go
// on to try another culture's words.
bool TakeDesignator(TextReader& in, const DateTimeFormatInfo& info, bool firstLetterOnly, int& designator) {
  std::string am = firstLetterOnly ? info.amDesignator.substr(0, 1) : info.amDesignator;
  std::string pm = firstLetterOnly ? info.pmDesignator.substr(0, 1) : info.pmDesignator;
  if (!am.empty() && in.TakeIgnoringCase(am)) {
    designator = 1;
  } else if (!pm.empty() && in.TakeIgnoringCase(pm)) {
    designator = 2;
  } else {
    return false;
  }
  return true;
}

// "Z", "+hh", "+hh:mm", "-hhmm".
bool TakeOffset(TextReader& in, DateFields& fields) {
  if (in.Take("Z") || in.Take("z")) {
    fields.utc = true;
    return true;
  }
  char sign = in.Peek();
  if (sign != '+' && sign != '-') return false;
  ++in.pos;
  int hours = 0;
  int minutes = 0;
  if (!in.Int(hours, 1, 2)) return false;
  // The hours stop after two digits, so in "+0530" a digit still follows and 30 is read as
  // minutes; "+5" ends here with zero minutes.
  if (in.Take(":") || in.PeekDigit()) {
    if (!in.Int(minutes, 2, 2)) return false;
  }
  if (hours > 14 || minutes > 59) return false;
  fields.hasOffset = true;
  // "+05:30" gives 198,000,000,000 ticks; the same text with a minus gives the negative.
  fields.offsetTicks = (sign == '-' ? -1 : 1) * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
  return true;
}

// Turns the collected fields into a date-time, checking every range.
std::optional<DateTime> Assemble(DateFields fields) {
  // With a designator the hour is on the 12-hour clock: 12 AM becomes 0, 12 PM stays 12, 1 PM
  // becomes 13, and 13 PM is refused.
  if (fields.designator != 0) {
    if (fields.hour > 12) return std::nullopt;
    if (fields.designator == 2 && fields.hour < 12) fields.hour += 12;
    if (fields.designator == 1 && fields.hour == 12) fields.hour = 0;
  }
  int year = fields.year < 0 ? 1 : fields.year;
  int month = fields.month < 0 ? 1 : fields.month;
  int day = fields.day < 0 ? 1 : fields.day;
  std::optional<DateTime> value = DateTime::FromParts(year, month, day, fields.hour, fields.minute, fields.second);
  if (!value) return std::nullopt;
  // A day name in the text must agree with the date: 2024-01-15 is a Monday, so "Tuesday" beside
  // it is refused.
  if (fields.dayOfWeek >= 0 && static_cast<int>(value->GetDayOfWeek()) != fields.dayOfWeek) return std::nullopt;
  // The fraction is added in ticks after FromParts, whose smallest unit is the millisecond, so all
  // seven digits survive.
  int64_t ticks = value->Ticks() + fields.fraction;
  if (fields.utc || fields.hasOffset) {
    ticks -= fields.offsetTicks;
    // Checked here because the DateTime constructor would clamp instead of failing. Midnight on
    // 0001-01-01 at +01:00 falls before tick 0 and gives nothing.
    if (ticks < 0 || ticks > DateTime::MaxTicks) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc);
  }
  return DateTime(ticks);
}

// The reading side of AppendField: a letter added to one needs a case in the other.
bool ReadField(TextReader& in, const DatePatternToken& token, const DateTimeFormatInfo& info, DateFields& fields) {
  int count = token.count;
  // The fewest digits accepted: "d" takes both "5" and "05", "dd" needs two.
  int fixedOrShort = count == 1 ? 1 : 2;
  switch (token.field) {
    case 'd':
      if (count <= 2) return in.Int(fields.day, fixedOrShort, 2);
      return TakeName(in, count == 3 ? info.abbreviatedDayNames : info.dayNames, fields.dayOfWeek);
    case 'M':
      if (count <= 2) return in.Int(fields.month, fixedOrShort, 2);
      if (!TakeName(in, count == 3 ? info.abbreviatedMonthNames : info.monthNames, fields.month)) return false;
      // TakeName gives an index from 0, while months count from 1.
      ++fields.month;
      return true;
    case 'y':
      if (count <= 2) {
        if (!in.Int(fields.year, fixedOrShort, 2)) return false;
        fields.year = ExpandTwoDigitYear(fields.year);
        return true;
      }
      // Exactly `count` digits are taken, so "yyyyMMdd" splits "20240115" without separators.
      return in.Int(fields.year, count, count);
    case 'h':
    case 'H': return in.Int(fields.hour, fixedOrShort, 2);
    case 'm': return in.Int(fields.minute, fixedOrShort, 2);
    case 's': return in.Int(fields.second, fixedOrShort, 2);
    case 'f':
    case 'F': {
      int read = 0;
      if (!in.Number(fields.fraction, token.field == 'f' ? count : 0, std::min(count, 7), &read)) return false;
      // Scales to ticks: "123" read with "fff" becomes 1,230,000.
      for (int i = read; i < 7; ++i) fields.fraction *= 10;
      return true;
    }
    case 't': return TakeDesignator(in, info, count == 1, fields.designator);
    case 'g': return in.Take("A.D.") || in.Take("AD");
    // The result is ignored because K writes nothing for an Unspecified value, so a missing offset
    // must still be accepted.
    case 'K': TakeOffset(in, fields); return true;
    case 'z': return TakeOffset(in, fields);
    default: return false;
  }
}

// Order of day, month and year in a short-date pattern: "dMy", "Mdy", "yMd", ...
std::string FieldOrder(std::string_view pattern) {
  // Letters are kept at their first appearance: "dd.MM.yyyy" gives "dMy".
  std::string order;
  for (char c : pattern) {
    if ((c == 'd' || c == 'M' || c == 'y') && order.find(c) == std::string::npos) order.push_back(c);
  }
  return order.size() == 3 ? order : "Mdy";
}

bool IsDateSeparator(char c, const DateTimeFormatInfo& info) {
  return c == '/' || c == '-' || c == '.' || (!info.dateSeparator.empty() && c == info.dateSeparator[0]);
}

// Reads three numbers first and assigns them afterwards, since the length of the first one decides
// the order. Both separators must be the same character, so "1/2-2024" is refused.
bool ReadLenientDate(TextReader& in, const DateTimeFormatInfo& info, DateFields& fields) {
  int values[3] = {};
  int digits[3] = {};
  char separator = 0;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      char c = in.Peek();
      if (!IsDateSeparator(c, info) || (separator != 0 && c != separator)) return false;
      separator = c;
      ++in.pos;
    }
    if (!in.Int(values[i], 1, 4, &digits[i])) return false;
  }
  // A four-digit first field is an ISO year-month-day whatever the culture.
  std::string order = digits[0] >= 3 ? "yMd" : FieldOrder(info.shortDatePattern);
  for (int i = 0; i < 3; ++i) {
    char field = order[static_cast<size_t>(i)];
    if (field == 'y') {
      // A year needs at least three digits here, so "01/15/24" is refused rather than given a
      // century.
      if (digits[i] < 3) return false;
      fields.year = values[i];
    } else if (digits[i] > 2) {
      return false;
    } else if (field == 'M') {
      fields.month = values[i];
    } else {
      fields.day = values[i];
    }
  }
  return true;
}

bool ReadLenientTime(TextReader& in, const DateTimeFormatInfo& info, DateFields& fields) {
  auto separator = [&] { return in.Take(info.timeSeparator) || in.Take(":"); };
  if (!in.Int(fields.hour, 1, 2) || !separator() || !in.Int(fields.minute, 1, 2)) return false;
  if (separator()) {
    if (!in.Int(fields.second, 1, 2)) return false;
    if (in.Take(".") || in.Take(",")) {
      int read = 0;
      if (!in.Number(fields.fraction, 1, 7, &read)) return false;
      for (int i = read; i < 7; ++i) fields.fraction *= 10;
      in.SkipDigits();  // digits beyond the tick are dropped
    }
  }
  // Blanks are skipped on a copy, so they count as read only when a designator follows them. The
  // culture's own words are tried before the invariant ones.
  TextReader probe = in;
  probe.SkipBlanks();
  const DateTimeFormatInfo& invariant = CultureInfo::Invariant().dateTimeFormat;
  if (TakeDesignator(probe, info, false, fields.designator) || TakeDesignator(probe, invariant, false, fields.designator)) {
    in = probe;
  }
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text, const CultureInfo& culture) {
  const DateTimeFormatInfo& info = culture.dateTimeFormat;
  TextReader in{text};
  DateFields fields;
  in.SkipBlanks();
  if (!ReadLenientDate(in, info, fields)) return std::nullopt;
  // A "T" promises a time, so "2024-01-15T" is refused, while a date alone means midnight.
  bool isoTime = in.Take("T");
  if (!isoTime) in.SkipBlanks();
  if (in.PeekDigit()) {
    if (!ReadLenientTime(in, info, fields)) return std::nullopt;
  } else if (isoTime) {
    return std::nullopt;
  }
  in.SkipBlanks();
  // Whatever is left must be an offset, even straight after a date: "2024-01-15Z" is midnight UTC.
  if (!in.AtEnd() && !TakeOffset(in, fields)) return std::nullopt;
  in.SkipBlanks();
  if (!in.AtEnd()) return std::nullopt;
  return Assemble(fields);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format, const CultureInfo& culture) {
  const DateTimeFormatInfo& info = culture.dateTimeFormat;
  std::string pattern = ExpandStandardDateFormat(format, info);
  TextReader in{text};
  DateFields fields;
  for (const DatePatternToken& token : TokenizeDatePattern(pattern, info)) {
    // Unlike in Parse, no blanks are skipped: spaces must match the pattern's literal text, and
    // nothing may remain after the last token.
    bool ok = token.field == 0 ? in.Take(token.literal) : ReadField(in, token, info, fields);
    if (!ok) return std::nullopt;
  }
  if (!in.AtEnd()) return std::nullopt;
  return Assemble(fields);
}

}  // namespace tuvari
