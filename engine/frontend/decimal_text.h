#pragma once
#include <optional>
#include <string_view>

namespace tuvari {

// Plain decimal numbers as a person writes them in a script or on the command
// line: digits with an optional fraction ("4", "2.5", ".5", "3."). No
// exponent, hex, "nan" or "inf", and nothing beyond the double range, so the
// value is always finite.
struct DecimalText {
  // An optional leading '-', then a plain decimal.
  static std::optional<double> Parse(std::string_view text);
  // A plain decimal without a sign: a time or a duration in seconds.
  static std::optional<double> ParseSeconds(std::string_view text);
};

}  // namespace tuvari
