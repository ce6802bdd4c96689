#include "engine/platform/number_text.h"

#include <cctype>
#include <cmath>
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
  if (format.empty()) return standard;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  if (!std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 10) return std::nullopt;
  if (letter != 'G' && letter != 'R' && letter != 'N' && letter != 'F' && letter != 'D') return std::nullopt;
  int precision = -1;
  for (size_t i = 1; i < format.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(format[i]))) return std::nullopt;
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

// Shared by every type once the shortest digits and the exact (or
// 15/7-digit) digits are known; `exact` marks integers.
template <typename MakeShortest, typename MakeRounded>
std::string FormatDecimal(std::string_view format, const NumberFormatInfo& info, int roundTripDigits,
                          MakeShortest shortest, MakeRounded rounded, bool integer) {
  std::optional<StandardFormat> standard = ParseStandard(format);
  if (!standard) return WritePattern(rounded(), format, info);
  int precision = standard->precision;
  switch (standard->kind) {
    case 'N':
    case 'F': {
      int decimals = precision < 0 ? info.numberDecimalDigits : precision;
      return WriteFixed(rounded(), decimals, standard->kind == 'N', info);
    }
    case 'D': {
      if (!integer) break;
      DecimalNumber number = rounded();
      std::string digits = number.IsZero() ? "0" : number.IntegerDigits();
      if (precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      return (number.negative ? info.negativeSign : std::string()) + digits;
    }
    default:
      break;
  }
  if (standard->kind == 'G' && precision > 0) {
    DecimalNumber number = rounded();
    if (!integer) number = shortest(precision);
    number.RoundToSignificant(precision);
    return WriteGeneral(number, precision, info);
  }
  DecimalNumber number = shortest(-1);
  int digits = static_cast<int>(number.digits.size());
  return WriteGeneral(number, integer ? std::numeric_limits<int>::max() : std::max(digits, roundTripDigits), info);
}

}  // namespace

std::string NumberText::Format(double value, std::string_view format, const NumberFormatInfo& info) {
  if (auto text = NonFinite(value, info)) return *text;
  return FormatDecimal(
      format, info, kDoubleRoundTripDigits,
      [value](int precision) {
        return precision > 0 ? DecimalNumber::FromDouble(value, precision) : DecimalNumber::Shortest(value);
      },
      [value] { return DecimalNumber::FromDouble(value, kDoubleFormatDigits); }, false);
}

std::string NumberText::Format(float value, std::string_view format, const NumberFormatInfo& info) {
  if (auto text = NonFinite(value, info)) return *text;
  return FormatDecimal(
      format, info, kFloatRoundTripDigits,
      [value](int precision) {
        return precision > 0 ? DecimalNumber::FromDouble(value, precision) : DecimalNumber::Shortest(value);
      },
      [value] { return DecimalNumber::FromDouble(value, kFloatFormatDigits); }, false);
}

std::string NumberText::FormatSigned(int64_t value, std::string_view format, const NumberFormatInfo& info) {
  auto exact = [value] { return DecimalNumber::FromInteger(value); };
  return FormatDecimal(
      format, info, 0, [&](int) { return exact(); }, exact, true);
}

std::string NumberText::FormatUnsigned(uint64_t value, std::string_view format, const NumberFormatInfo& info) {
  auto exact = [value] { return DecimalNumber::FromUnsigned(value); };
  return FormatDecimal(
      format, info, 0, [&](int) { return exact(); }, exact, true);
}

double RoundHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  double floor = std::floor(value);
  double diff = value - floor;
  if (diff > 0.5) return floor + 1;
  if (diff < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double RoundHalfAwayFromZero(double value) { return std::round(value); }

int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int32_t RoundToEvenInt32(double value) { return TruncateToInt32(RoundHalfToEven(value)); }

}  // namespace tuvari
