#pragma once
#include <string>
#include <string_view>

#include "engine/platform/decimal_number.h"
#include "engine/platform/number_format_info.h"

namespace tuvari {

// Writes a decimal with exactly `decimals` places, with or without groups of three.
std::string WriteFixedNumber(DecimalNumber number, int decimals, bool groups, const NumberFormatInfo& info);
// Writes a decimal in the general form: plain digits, or d.dddE+XX when the
// decimal exponent lies beyond `maxDigits` or below -4.
std::string WriteGeneralNumber(const DecimalNumber& number, int maxDigits, const NumberFormatInfo& info);
// Writes a decimal under a custom pattern ("0.##", "00", "#,##0.00", ...).
std::string WriteNumberPattern(DecimalNumber number, std::string_view pattern, const NumberFormatInfo& info);

}  // namespace tuvari
