#pragma once
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tuvari::EnumText {

// The stored name of value `value` in a table of names indexed by value; empty
// for a value outside the table.
template <size_t N>
constexpr std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
  return value >= 0 && static_cast<size_t>(value) < N ? names[static_cast<size_t>(value)] : std::string_view{};
}

// A value name (case-sensitive) or the decimal number of a value in the table;
// nothing for anything else, numbers outside the table included.
template <size_t N>
std::optional<int> Parse(const std::array<std::string_view, N>& names, std::string_view text) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<int>(i);
  int number = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec == std::errc() && end == text.data() + text.size() && number >= 0 && static_cast<size_t>(number) < N)
    return number;
  return std::nullopt;
}

}  // namespace tuvari::EnumText
