/*
 * Turns numbers into text by reading the format, picking a way to get decimal digits and handing
 * them to the writers in number_pattern. Each Format path wraps its value in a DigitSource, so
 * FormatDigits can serve floats, doubles and integers alike and computes only the digits the
 * format calls for. NaN and infinities are answered before that, as they have no digits. The
 * rounding helpers at the end stand apart from the formatting and work on plain doubles.
 */
#include "engine/platform/number_text.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "engine/platform/decimal_number.h"
#include "engine/platform/number_pattern.h"

namespace tuvari {
namespace {

// Significant digits a double (float) is taken to before "N", "F" and custom patterns.
constexpr int kDoubleFormatDigits = 15;
constexpr int kFloatFormatDigits = 7;
// The general form switches to an exponent only past this many integer digits
// (or past the digits the value needs, when more).
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kFloatRoundTripDigits = 9;

struct StandardFormat {
  char kind = 'G';      // upper case
  int precision = -1;   // -1 when not given
};

// A letter followed by at most nine digits is a standard format; anything else is a pattern.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
  StandardFormat standard;
  // An empty format is the general form without a precision.
  if (format.empty()) return standard;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  // The length limit also keeps the precision below within an int, as nine digits reach 999999999
  // at most.
  if (!std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 10) return std::nullopt;
  if (letter != 'G' && letter != 'R' && letter != 'N' && letter != 'F' && letter != 'D') return std::nullopt;
  int precision = -1;
  for (size_t i = 1; i < format.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(format[i]))) return std::nullopt;
    // Starting from -1 keeps "N" apart from "N0": the first leaves -1, the second gives 0, and
    // "F12" goes from -1 to 1 to 12.
    precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
  }
  standard.kind = letter;
  standard.precision = precision;
  return standard;
}

std::optional<std::string> NonFinite(double value, const NumberFormatInfo& info) {
  if (std::isnan(value)) return info.nanSymbol;
  if (std::isinf(value)) return value > 0 ? info.positiveInfinity : info.negativeInfinity;
  return std::nullopt;
}

// How a value becomes decimal digits under each kind of format.
struct DigitSource {
  std::function<DecimalNumber()> shortest;        // "", "G", "R"
  std::function<DecimalNumber()> forPatterns;     // "N", "F", "D" and custom patterns
  std::function<DecimalNumber(int)> significant;  // "G<n>"
  int exponentAfter;                              // digits before the general form uses E+XX
};

std::string FormatDigits(std::string_view format, const NumberFormatInfo& info, const DigitSource& source,
                         bool integer) {
  std::optional<StandardFormat> standard = ParseStandard(format);
  // "D" is a standard format for integers only; on a float or double the same text is read as a
  // custom pattern.
  if (!standard || (standard->kind == 'D' && !integer)) return WriteNumberPattern(source.forPatterns(), format, info);
  int precision = standard->precision;
  switch (standard->kind) {
    case 'N':
    case 'F':
      return WriteFixedNumber(source.forPatterns(), precision < 0 ? info.numberDecimalDigits : precision,
                        standard->kind == 'N', info);
    case 'D': {
      DecimalNumber number = source.forPatterns();
      std::string digits = number.IsZero() ? "0" : number.IntegerDigits();
      // Padding is done before the sign is added, so the precision counts digits alone: -42 under
      // "D5" gives -00042.
      if (precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      return (number.negative ? info.negativeSign : std::string()) + digits;
    }
    default:
      // Only "G" and "R" get here, and from now on they are treated alike, so "R3" writes what
      // "G3" does.
      break;
  }
  // "G0" fails this test and is written like "G". With a precision, integers can get an exponent
  // too: 1234 under "G2" has scale 4, which is beyond 2.
  if (precision > 0) return WriteGeneralNumber(source.significant(precision), precision, info);
  DecimalNumber number = source.shortest();
  // For a double the limit is at least 17, so 1e16 (scale 17) is written in full and 1e17 (scale
  // 18) as 1E+17. A value with more digits than the limit raises it to its own digit count.
  return WriteGeneralNumber(number, std::max(static_cast<int>(number.digits.size()), source.exponentAfter), info);
}

// Floats and doubles differ only in their digit counts and shortest form.
template <typename T>
std::string FormatBinary(T value, std::string_view format, const NumberFormatInfo& info, int formatDigits,
                         int roundTripDigits) {
  if (auto text = NonFinite(value, info)) return *text;
  // The value keeps its type T here, so Shortest is asked about a float as a float, not as a
  // widened double.
  DigitSource source{[value] { return DecimalNumber::Shortest(value); },
                     [value, formatDigits] { return DecimalNumber::FromDouble(value, formatDigits); },
                     [value](int count) { return DecimalNumber::FromDouble(value, count); }, roundTripDigits};
  return FormatDigits(format, info, source, false);
}

// Integers are exact under every format.
std::string FormatInteger(DecimalNumber exact, std::string_view format, const NumberFormatInfo& info) {
  // Capturing by reference is enough because the source is used up before this function returns.
  DigitSource source{[&exact] { return exact; }, [&exact] { return exact; },
                     [&exact](int count) {
                       // Rounds a copy, so the shared exact value keeps its digits.
                       DecimalNumber rounded = exact;
                       rounded.RoundToSignificant(count);
                       return rounded;
                     },
                     std::numeric_limits<int>::max()};
  return FormatDigits(format, info, source, true);
}

}  // namespace

std::string NumberText::Format(double value, std::string_view format, const NumberFormatInfo& info) {
  return FormatBinary(value, format, info, kDoubleFormatDigits, kDoubleRoundTripDigits);
}

std::string NumberText::Format(float value, std::string_view format, const NumberFormatInfo& info) {
  return FormatBinary(value, format, info, kFloatFormatDigits, kFloatRoundTripDigits);
}

std::string NumberText::FormatSigned(int64_t value, std::string_view format, const NumberFormatInfo& info) {
  return FormatInteger(DecimalNumber::FromInteger(value), format, info);
}

std::string NumberText::FormatUnsigned(uint64_t value, std::string_view format, const NumberFormatInfo& info) {
  return FormatInteger(DecimalNumber::FromUnsigned(value), format, info);
}

double RoundHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  double floor = std::floor(value);
  double diff = value - floor;
  if (diff > 0.5) return floor + 1;
  if (diff < 0.5) return floor;
  // Only exact halves get here. For -2.5 the floor is -3, which is odd, so the result is -2.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double RoundHalfAwayFromZero(double value) { return std::round(value); }

int32_t TruncateToInt32(double value) {
  // NaN fails the range comparisons below, so it has to be caught before the cast.
  if (std::isnan(value)) return 0;
  // The limits are tested on the double, because casting a value outside the int range is
  // undefined.
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Rounding comes before the range test, so 2147483647.5 rounds up to 2147483648 and then
// saturates.
int32_t RoundToEvenInt32(double value) { return TruncateToInt32(RoundHalfToEven(value)); }

}  // namespace tuvari
