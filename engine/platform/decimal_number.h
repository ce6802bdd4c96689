#pragma once
#include <cstdint>
#include <string>

namespace tuvari {

// A finite number as decimal digits: value = 0.d1d2d3... x 10^scale.
// The digit text never has leading or trailing zeros; zero has no digits.
struct DecimalNumber {
  std::string digits;
  int scale = 0;
  bool negative = false;

  // The binary value rounded to `significantDigits` digits, halves away from zero.
  static DecimalNumber FromDouble(double value, int significantDigits);
  // The fewest digits that read back as the same double (or float).
  static DecimalNumber Shortest(double value);
  static DecimalNumber Shortest(float value);
  static DecimalNumber FromInteger(int64_t value);
  static DecimalNumber FromUnsigned(uint64_t value, bool negative = false);

  bool IsZero() const { return digits.empty(); }
  // Keeps at most `decimals` digits after the point, halves away from zero.
  // A value that becomes zero loses its sign.
  void RoundToDecimals(int decimals);
  // Keeps at most `count` significant digits, halves away from zero.
  void RoundToSignificant(int count);
  // The digits before the decimal point ("" for values below one).
  std::string IntegerDigits() const;
  // The digits after the decimal point, without trailing zeros.
  std::string FractionDigits() const;
};

}  // namespace tuvari
