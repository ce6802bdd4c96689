#include "engine/platform/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tuvari {
namespace {

// A double's exact decimal expansion has at most 767 significant digits.
constexpr int kExactPrecision = 767;
// Extra digits kept beyond the rounding point before trusting a rounded expansion.
constexpr int kGuardDigits = 25;

void Trim(DecimalNumber& number) {
  size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    number.digits.clear();
    number.scale = 0;
    return;
  }
  number.digits.erase(0, first);
  number.scale -= static_cast<int>(first);
  size_t last = number.digits.find_last_not_of('0');
  number.digits.erase(last + 1);
}

// Parses to_chars' scientific text "-d.ddde+XX" into digits and scale.
DecimalNumber FromScientific(const char* begin, const char* end) {
  DecimalNumber number;
  const char* p = begin;
  if (p < end && *p == '-') {
    number.negative = true;
    ++p;
  }
  const char* e = std::find(p, end, 'e');
  for (const char* c = p; c < e; ++c) {
    if (*c != '.') number.digits.push_back(*c);
  }
  int exponent = 0;
  if (e < end) std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
  number.scale = exponent + 1;
  Trim(number);
  return number;
}

DecimalNumber Scientific(double value, int precision) {
  static thread_local char buffer[kExactPrecision + 32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
  return FromScientific(buffer, result.ptr);
}

// True when the digits after `count` read as exactly one half, which a
// rounded expansion cannot tell apart from values just above or below it.
bool LooksLikeHalf(const std::string& digits, size_t count) {
  if (digits.size() <= count || digits[count] != '5') return false;
  return digits.find_first_not_of('0', count + 1) == std::string::npos;
}

// to_chars without a precision writes the shortest text that reads back as the same value.
template <typename T>
DecimalNumber ShortestOf(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  DecimalNumber number = FromScientific(buffer, result.ptr);
  number.negative = std::signbit(value);
  return number;
}

}  // namespace

DecimalNumber DecimalNumber::FromDouble(double value, int significantDigits) {
  if (value == 0) {
    DecimalNumber zero;
    return zero;
  }
  DecimalNumber number = Scientific(value, significantDigits + kGuardDigits - 1);
  if (LooksLikeHalf(number.digits, static_cast<size_t>(significantDigits))) {
    number = Scientific(value, kExactPrecision);
  }
  number.RoundToSignificant(significantDigits);
  return number;
}

DecimalNumber DecimalNumber::Shortest(double value) { return ShortestOf(value); }
DecimalNumber DecimalNumber::Shortest(float value) { return ShortestOf(value); }

DecimalNumber DecimalNumber::FromInteger(int64_t value) {
  // Negating through unsigned keeps INT64_MIN defined.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FromUnsigned(magnitude, value < 0);
}

DecimalNumber DecimalNumber::FromUnsigned(uint64_t value, bool negative) {
  DecimalNumber number;
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  number.digits.assign(buffer, result.ptr);
  number.scale = static_cast<int>(number.digits.size());
  number.negative = negative;
  Trim(number);
  if (number.IsZero()) number.negative = false;
  return number;
}

void DecimalNumber::RoundToSignificant(int count) {
  if (count < 0 || digits.size() <= static_cast<size_t>(count)) return;
  bool up = digits[static_cast<size_t>(count)] >= '5';
  digits.resize(static_cast<size_t>(count));
  if (up) {
    // Carry from the last kept digit; "999" becomes "1" one place higher.
    int i = count - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
      digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[static_cast<size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      ++scale;
    }
  }
  Trim(*this);
  if (IsZero()) negative = false;
}

void DecimalNumber::RoundToDecimals(int decimals) {
  if (IsZero()) return;
  int keep = scale + decimals;
  if (keep < 0) {
    digits.clear();
    scale = 0;
    negative = false;
    return;
  }
  RoundToSignificant(keep);
}

std::string DecimalNumber::IntegerDigits() const {
  if (scale <= 0) return {};
  std::string out = digits.substr(0, std::min(digits.size(), static_cast<size_t>(scale)));
  out.append(static_cast<size_t>(scale) - out.size(), '0');
  return out;
}

std::string DecimalNumber::FractionDigits() const {
  if (static_cast<int>(digits.size()) <= scale) return {};
  if (scale >= 0) return digits.substr(static_cast<size_t>(scale));
  return std::string(static_cast<size_t>(-scale), '0') + digits;
}

}  // namespace tuvari
