/*
 * Accepts a number in two steps: a character check fixes the allowed form, then std::from_chars
 * converts it. Parse only strips one minus sign and leaves the rest to ParseSeconds.
 */
#include "engine/frontend/decimal_text.h"

#include <charconv>
#include <cmath>

namespace tuvari {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [0-9]+(.[0-9]*)? or .[0-9]+
bool IsPlainDecimal(std::string_view text) {
  size_t digits = 0;
  size_t points = 0;
  for (char c : text) {
    if (IsDigit(c))
      ++digits;
    else if (c == '.')
      ++points;
    else
      return false;
  }
  // "3." and ".5" pass; "", "." and "1.2.3" do not.
  return digits > 0 && points <= 1;
}

}  // namespace

std::optional<double> DecimalText::Parse(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  // Only one sign is removed, so "--5" still has a '-' and fails.
  std::optional<double> magnitude = ParseSeconds(negative ? text.substr(1) : text);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

std::optional<double> DecimalText::ParseSeconds(std::string_view text) {
  if (!IsPlainDecimal(text)) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // Hundreds of digits can exceed the double range, which from_chars reports as an error.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace tuvari
