/*
 * Lays out the digits of a DecimalNumber as fixed, general or custom-pattern text, working on
 * digit strings throughout. The fixed and pattern writers round first and only then read the sign
 * and digits, since rounding can carry into the integer part. A custom pattern is walked twice:
 * Analyse counts its places, then WriteNumberPattern fills them. Both passes go through
 * WalkPattern, so they agree on what is quoted and on the order of the places.
 */
#include "engine/platform/number_pattern.h"

#include <algorithm>

namespace tuvari {
namespace {

// Writes integer digits with a separator between groups of three.
void AppendGrouped(std::string& out, const std::string& digits, const NumberFormatInfo& info) {
  for (size_t i = 0; i < digits.size(); ++i) {
    out.push_back(digits[i]);
    size_t fromRight = digits.size() - 1 - i;
    // Counted from the right end: 1234567 gets a separator after the 1 and the 4, and none after
    // the last digit.
    if (fromRight > 0 && fromRight % 3 == 0) out += info.groupSeparator;
  }
}

// What a custom pattern asks for, found in one pass before writing.
struct PatternShape {
  int integerPlaces = 0;    // '0' and '#' before the point
  int requiredInteger = 0;  // places from the first '0' before the point
  int requiredDecimals = 0; // places up to the last '0' after the point
  int decimalPlaces = 0;    // '0' and '#' after the point
  bool groups = false;
};

// Calls `visit(char, quoted)` for each pattern character, resolving quotes and '\'.
template <typename Visit>
void WalkPattern(std::string_view pattern, Visit visit) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '\\' && i + 1 < pattern.size()) {
      visit(pattern[++i], true);
    } else if (c == '\'' || c == '"') {
      size_t close = pattern.find(c, i + 1);
      // An unclosed quote takes the rest of the pattern as literal text.
      if (close == std::string_view::npos) close = pattern.size();
      for (size_t j = i + 1; j < close; ++j) visit(pattern[j], true);
      i = close;
    } else {
      visit(c, false);
    }
  }
}

PatternShape Analyse(std::string_view pattern) {
  PatternShape shape;
  bool afterPoint = false;
  bool sawDigit = false;
  bool pendingComma = false;
  int firstZero = -1;
  WalkPattern(pattern, [&](char c, bool quoted) {
    if (quoted) return;
    if (c == '0' || c == '#') {
      if (afterPoint) {
        ++shape.decimalPlaces;
        if (c == '0') shape.requiredDecimals = shape.decimalPlaces;
      } else {
        // A comma asks for groups only when another integer place follows it, so the one in "0,.0"
        // has no effect.
        if (pendingComma) shape.groups = true;
        if (c == '0' && firstZero < 0) firstZero = shape.integerPlaces;
        ++shape.integerPlaces;
        sawDigit = true;
      }
      pendingComma = false;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (c == ',' && !afterPoint && sawDigit) {
      pendingComma = true;
    }
  });
  // "#,##0.00" has four integer places with the first '0' at index 3, so one digit is required;
  // "0##" requires all three.
  shape.requiredInteger = firstZero < 0 ? 0 : shape.integerPlaces - firstZero;
  return shape;
}

}  // namespace

std::string WriteFixedNumber(DecimalNumber number, int decimals, bool groups, const NumberFormatInfo& info) {
  number.RoundToDecimals(decimals);
  std::string out;
  if (number.negative) out += info.negativeSign;
  std::string integer = number.IntegerDigits();
  if (integer.empty()) integer = "0";
  if (groups) {
    AppendGrouped(out, integer, info);
  } else {
    out += integer;
  }
  if (decimals > 0) {
    std::string fraction = number.FractionDigits();
    fraction.resize(static_cast<size_t>(decimals), '0');
    out += info.decimalSeparator;
    out += fraction;
  }
  return out;
}

std::string WriteGeneralNumber(const DecimalNumber& number, int maxDigits, const NumberFormatInfo& info) {
  std::string out;
  if (number.negative) out += info.negativeSign;
  if (number.IsZero()) return out + "0";
  // The written exponent is scale - 1, so the smallest plain form starts at 0.0001. Digits 12345
  // with scale 20 and maxDigits 15 become 1.2345E+19.
  if (number.scale > maxDigits || number.scale < -3) {
    out.push_back(number.digits[0]);
    if (number.digits.size() > 1) {
      out += info.decimalSeparator;
      out.append(number.digits, 1);
    }
    int exponent = number.scale - 1;
    out += 'E';
    out += exponent < 0 ? info.negativeSign : info.positiveSign;
    std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
    if (power.size() < 2) power.insert(0, "0");
    return out + power;
  }
  std::string integer = number.IntegerDigits();
  out += integer.empty() ? "0" : integer;
  std::string fraction = number.FractionDigits();
  if (!fraction.empty()) out += info.decimalSeparator + fraction;
  return out;
}

std::string WriteNumberPattern(DecimalNumber number, std::string_view pattern, const NumberFormatInfo& info) {
  PatternShape shape = Analyse(pattern);
  number.RoundToDecimals(shape.decimalPlaces);
  std::string integer = number.IntegerDigits();
  if (static_cast<int>(integer.size()) < shape.requiredInteger) {
    integer.insert(0, static_cast<size_t>(shape.requiredInteger) - integer.size(), '0');
  }
  std::string fraction = number.FractionDigits();
  // Zeros fill up to the last '0' of the pattern, while '#' places beyond it show only digits that
  // exist: 2.5 under "0.0##" stays 2.5.
  int shownDecimals = std::max(shape.requiredDecimals, static_cast<int>(fraction.size()));
  fraction.resize(static_cast<size_t>(shownDecimals), '0');

  std::string out;
  if (number.negative) out += info.negativeSign;
  int integerSeen = 0;
  int decimalSeen = 0;
  bool afterPoint = false;
  auto emitDigit = [&](size_t index) {
    out.push_back(integer[index]);
    size_t fromRight = integer.size() - 1 - index;
    // Groups follow the digits actually written, wherever the comma stood in the pattern.
    if (shape.groups && fromRight > 0 && fromRight % 3 == 0) out += info.groupSeparator;
  };
  WalkPattern(pattern, [&](char c, bool quoted) {
    if (quoted) {
      out.push_back(c);
    } else if ((c == '0' || c == '#') && !afterPoint) {
      // The first place also takes every digit the pattern has no room for.
      int fromRight = shape.integerPlaces - 1 - integerSeen;
      int length = static_cast<int>(integer.size());
      if (integerSeen == 0) {
        // With "#,##0" and 1234567, the first of four places has fromRight 3, so the loop writes
        // 123 and the place itself writes 4; the other places write 567. With 5, the first three
        // places write nothing, as fromRight is not below the length.
        for (int i = 0; i < length - 1 - fromRight; ++i) emitDigit(static_cast<size_t>(i));
      }
      if (fromRight < length) emitDigit(static_cast<size_t>(length - 1 - fromRight));
      ++integerSeen;
    } else if (c == '0' || c == '#') {
      if (decimalSeen < shownDecimals) out.push_back(fraction[static_cast<size_t>(decimalSeen)]);
      ++decimalSeen;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
      // No separator without decimals: 5 under "0.##" is written as 5.
      if (shownDecimals > 0) out += info.decimalSeparator;
    } else if (c != ',') {
      out.push_back(c);
    }
  });
  // The digits go in behind the sign: -12.5 under ".00" is first built as -.50, then becomes
  // -12.50.
  if (shape.integerPlaces == 0 && !integer.empty() && integer != "0") {
    // A pattern without integer places still shows the integer part up front.
    out.insert(number.negative ? info.negativeSign.size() : 0, integer);
  }
  return out;
}

}  // namespace tuvari
