#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/number_format_info.h"

namespace tuvari {

// Numbers as text, the way the game's original runtime writes them.
//
// Standard formats: "" / "G" / "R" (shortest text that reads back as the same
// value), "G<n>" (n significant digits), "N<n>" (groups, n decimals), "F<n>"
// (n decimals), "D<n>" (integers, at least n digits). Any other format is a
// custom pattern: '0' digit or zero, '#' digit if any, '.' decimal point,
// ',' between digit places for groups of three, text in quotes or after '\'
// copied, every other character copied.
//
// Doubles are first taken to 15 significant digits (floats to 7) for "N", "F"
// and custom patterns, then rounded to the places shown with halves away from
// zero: 2.675 under "0.##" gives "2.68". Integers are exact. A value that
// rounds to zero is written without a sign.
class NumberText {
 public:
  static std::string Format(double value, std::string_view format = {},
                            const NumberFormatInfo& info = NumberFormatInfo::Invariant());
  static std::string Format(float value, std::string_view format = {},
                            const NumberFormatInfo& info = NumberFormatInfo::Invariant());

  template <std::integral T>
    requires(!std::same_as<T, bool>)
  static std::string Format(T value, std::string_view format = {},
                            const NumberFormatInfo& info = NumberFormatInfo::Invariant()) {
    if constexpr (std::is_signed_v<T>) {
      return FormatSigned(static_cast<int64_t>(value), format, info);
    } else {
      return FormatUnsigned(static_cast<uint64_t>(value), format, info);
    }
  }

 private:
  static std::string FormatSigned(int64_t value, std::string_view format, const NumberFormatInfo& info);
  static std::string FormatUnsigned(uint64_t value, std::string_view format, const NumberFormatInfo& info);
};

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfToEven(double value);
// Rounds to the nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
double RoundHalfAwayFromZero(double value);
// Truncates toward zero into a 32-bit int; values beyond the range saturate, NaN gives 0.
int32_t TruncateToInt32(double value);
// Rounds halves to even into a 32-bit int; values beyond the range saturate, NaN gives 0.
int32_t RoundToEvenInt32(double value);

}  // namespace tuvari
