#pragma once
#include <string>

namespace tuvari {

// Symbols a culture uses when numbers are written as text.
struct NumberFormatInfo {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string negativeSign = "-";
  std::string positiveSign = "+";
  std::string nanSymbol = "NaN";
  std::string positiveInfinity = "Infinity";
  std::string negativeInfinity = "-Infinity";
  int numberDecimalDigits = 2;  // decimals of "N" and "F" without a precision

  // Point decimals, comma groups.
  static const NumberFormatInfo& Invariant();
};

}  // namespace tuvari
