#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/culture_info.h"

namespace tuvari {

// One piece of a date-time pattern: a field letter repeated `count` times,
// or literal text (quotes, '\' escapes and the culture's separators resolved).
struct DatePatternToken {
  char field = 0;  // 0 for literal text
  int count = 0;
  std::string literal;
};

// Expands a one-letter standard format through the culture; other formats are returned as they are.
std::string ExpandStandardDateFormat(std::string_view format, const DateTimeFormatInfo& info);
// Splits a custom pattern into fields and literal text.
std::vector<DatePatternToken> TokenizeDatePattern(std::string_view pattern, const DateTimeFormatInfo& info);

}  // namespace tuvari
