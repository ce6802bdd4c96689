/*
 * Prepares date patterns for both writing and reading, so the two sides agree on what a pattern
 * means. A standard letter is first replaced by a full pattern, which is then cut into field and
 * literal tokens. The culture's separators are put in during the cutting, so users of the tokens
 * see plain text.
 */
#include "engine/platform/date_time_pattern.h"

namespace tuvari {
namespace {

// A letter listed here needs a case in both AppendField and ReadField, whose defaults write
// nothing and fail.
bool IsField(char c) {
  switch (c) {
    case 'd': case 'f': case 'F': case 'g': case 'h': case 'H': case 'K':
    case 'm': case 'M': case 's': case 't': case 'y': case 'z':
      return true;
    default:
      return false;
  }
}

// Neighbouring literal pieces join into one token, so fields always separate literals.
void AppendLiteral(std::vector<DatePatternToken>& tokens, std::string_view text) {
  if (tokens.empty() || tokens.back().field != 0) tokens.push_back({});
  tokens.back().literal.append(text);
}

}  // namespace

std::string ExpandStandardDateFormat(std::string_view format, const DateTimeFormatInfo& info) {
  // "%d" has two characters, so it passes through and becomes a lone day field instead of the
  // short date.
  if (format.size() != 1) return std::string(format);
  switch (format[0]) {
    case 'd': return info.shortDatePattern;
    case 'D': return info.longDatePattern;
    case 't': return info.shortTimePattern;
    case 'T': return info.longTimePattern;
    case 'g': return info.shortDatePattern + " " + info.shortTimePattern;
    case 'G': return info.shortDatePattern + " " + info.longTimePattern;
    case 'f': return info.longDatePattern + " " + info.shortTimePattern;
    case 'F': return info.longDatePattern + " " + info.longTimePattern;
    case 'M': case 'm': return "MMMM dd";
    case 'Y': case 'y': return "yyyy MMMM";
    // Separators are quoted so that the tokenizer does not swap in the culture's own.
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    default: return std::string(format);
  }
}

std::vector<DatePatternToken> TokenizeDatePattern(std::string_view pattern, const DateTimeFormatInfo& info) {
  std::vector<DatePatternToken> tokens;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && IsField(pattern[i + 1])) {
      // "%d" is the one-letter field on its own.
      tokens.push_back({pattern[i + 1], 1, {}});
      ++i;
    } else if (IsField(c)) {
      int count = 1;
      while (i + 1 < pattern.size() && pattern[i + 1] == c) {
        ++count;
        ++i;
      }
      tokens.push_back({c, count, {}});
    } else if (c == '\'' || c == '"') {
      size_t close = pattern.find(c, i + 1);
      // An unclosed quote runs to the end of the pattern.
      if (close == std::string_view::npos) close = pattern.size();
      AppendLiteral(tokens, pattern.substr(i + 1, close - i - 1));
      // Lands on the closing quote, which the loop's increment then steps over.
      i = close;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      AppendLiteral(tokens, pattern.substr(++i, 1));
    } else if (c == '/') {
      AppendLiteral(tokens, info.dateSeparator);
    } else if (c == ':') {
      AppendLiteral(tokens, info.timeSeparator);
    } else {
      AppendLiteral(tokens, pattern.substr(i, 1));
    }
  }
  return tokens;
}

}  // namespace tuvari
