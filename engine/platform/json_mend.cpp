/*
 * Repairs JSON text in single forward passes, without parsing it. Mender tells strings from
 * numbers, so digits inside a string are never taken for a number, and swaps out only the
 * offending tokens. CutDeepContainers keeps a depth counter and jumps over a whole container once
 * the limit is reached. Both use one copying scheme: a mark remembers how far the input has been
 * dealt with, and the stretch before a replacement is copied when that replacement is made. Text
 * that needs no change yields nullopt instead of a copy.
 */
#include "engine/platform/json_mend.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace tuvari {
namespace {

constexpr std::string_view kReplacementEscape = "\\ufffd";
constexpr std::string_view kLargest = "1.7976931348623157e308";
constexpr std::string_view kLowest = "-1.7976931348623157e308";

// The code unit of a "\uXXXX" escape at `at`, or -1.
int EscapedUnit(std::string_view text, size_t at) {
  // The length test comes first, so a look-ahead that starts at or past the end of the text gives
  // -1 instead of an out-of-range read.
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  int unit = 0;
  for (size_t i = at + 2; i < at + 6; ++i) {
    const char c = text[i];
    if (!std::isxdigit(static_cast<unsigned char>(c))) return -1;
    unit = unit * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10));
  }
  return unit;
}

bool IsHigh(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool IsNumberChar(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view t) {
  size_t i = 0;
  auto digits = [&] {
    const size_t start = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    return i > start;
  };
  if (i < t.size() && t[i] == '-') ++i;
  if (i < t.size() && t[i] == '0') {
    // After a leading zero only a point or an exponent may follow: "012" stops behind the 0 and
    // fails the final length test.
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == t.size();
}

// The exponent of a number token, saturated far beyond any double's.
long long Exponent(std::string_view t) {
  const size_t e = t.find_first_of("eE");
  if (e == std::string_view::npos) return 0;
  size_t i = e + 1;
  const bool negative = i < t.size() && t[i] == '-';
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  long long value = 0;
  // Capping at every step keeps a long run of digits from overflowing. It relies on IsJsonNumber
  // having let only digits through here.
  for (; i < t.size(); ++i) value = std::min(value * 10 + (t[i] - '0'), 1'000'000'000LL);
  return negative ? -value : value;
}

// A JSON number whose magnitude is beyond the largest double. from_chars
// reports over- and underflow alike, so the size is judged from the digits:
// the power of ten of the first significant digit.
bool Overflows(std::string_view token) {
  double value = 0;
  auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc::result_out_of_range || end != token.data() + token.size()) return false;
  if (token.front() == '-') token.remove_prefix(1);
  const std::string_view mantissa = token.substr(0, token.find_first_of("eE"));
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  // For 12345e305 the point is at 5 and the first digit at 0, so the power is 4, and 4 + 305 > 0
  // means too large. For 0.001e-400 the power is -3, and -403 means too small.
  const long long power = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
  return power + Exponent(token) > 0;
}

class Mender {
 public:
  explicit Mender(std::string_view text) : text_(text) {}

  std::optional<std::string> Run() {
    size_t i = 0;
    while (i < text_.size()) {
      const char c = text_[i];
      if (c == '"') {
        i = String(i + 1);
      } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
        i = Number(i);
      } else {
        ++i;
      }
    }
    if (!changed_) return std::nullopt;
    out_.append(text_.substr(copied_));
    return out_;
  }

 private:
  // Scans a string body from `i` (after the opening quote); the index after it.
  size_t String(size_t i) {
    while (i < text_.size() && text_[i] != '"') {
      if (text_[i] != '\\') {
        ++i;
        continue;
      }
      const int unit = EscapedUnit(text_, i);
      if (unit < 0) {
        // Steps over the escaped character too, so an escaped quote does not end the string and
        // the second of two backslashes does not start an escape.
        i += 2;
      } else if (IsHigh(unit) && IsLow(EscapedUnit(text_, i + 6))) {
        i += 12;
      } else if (IsHigh(unit) || IsLow(unit)) {
        Replace(i, 6, kReplacementEscape);
        i += 6;
      } else {
        i += 6;
      }
    }
    return i + 1;
  }

  size_t Number(size_t i) {
    size_t end = i;
    while (end < text_.size() && IsNumberChar(text_[end])) ++end;
    const std::string_view token = text_.substr(i, end - i);
    if (IsJsonNumber(token) && Overflows(token)) {
      Replace(i, token.size(), token.front() == '-' ? kLowest : kLargest);
    }
    return end;
  }

  // Calls must come in text order and without overlap, because the stretch from copied_ up to `at`
  // is copied first.
  void Replace(size_t at, size_t length, std::string_view with) {
    out_.append(text_.substr(copied_, at - copied_));
    out_.append(with);
    copied_ = at + length;
    changed_ = true;
  }

  std::string_view text_;
  std::string out_;
  size_t copied_ = 0;
  bool changed_ = false;
};

bool Opens(char c) { return c == '[' || c == '{'; }
bool Closes(char c) { return c == ']' || c == '}'; }

// The index after a string whose body starts at `i` (after the opening quote).
size_t AfterString(std::string_view text, size_t i) {
  while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
  // Lies past the end when the string is unterminated, so callers compare the index with the size
  // before reading.
  return i + 1;
}

// The index after the container that opens at `start`.
size_t AfterContainer(std::string_view text, size_t start) {
  size_t open = 0;
  for (size_t i = start; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      i = AfterString(text, i + 1);
      continue;
    }
    if (Opens(c)) ++open;
    // The scan starts on an opening bracket and ends when the count returns to 0, so the count is
    // at least 1 at each close and cannot wrap.
    if (Closes(c) && --open == 0) return i + 1;
    ++i;
  }
  return text.size();
}

}  // namespace

std::optional<std::string> MendJsonText(std::string_view text) { return Mender(text).Run(); }

std::optional<std::string> CutDeepContainers(std::string_view text, int maxDepth) {
  std::string out;
  size_t copied = 0;
  bool cut = false;
  int depth = 0;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      i = AfterString(text, i + 1);
    } else if (Opens(c) && depth >= maxDepth) {
      out.append(text.substr(copied, i - copied));
      out.append("null");
      // Both brackets of the cut container are skipped, so depth stays as it was. With maxDepth 1,
      // [1,[2,3],4] becomes [1,null,4].
      i = copied = AfterContainer(text, i);
      cut = true;
    } else {
      depth += Opens(c) ? 1 : Closes(c) ? -1 : 0;
      ++i;
    }
  }
  if (!cut) return std::nullopt;
  out.append(text.substr(copied));
  return out;
}

}  // namespace tuvari
