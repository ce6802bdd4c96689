/*
 * Expands numbered placeholders in a pattern with the given arguments. FormatText walks the
 * pattern once, copying plain characters and passing each possible item to ReadItem. A readable
 * item selects an argument, whose ToText result is padded by AppendAligned, and the walk resumes
 * behind the closing brace. Bad items raise no error and stay visible in the output.
 */
#include "engine/platform/text_format.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/platform/number_text.h"

namespace tuvari {
namespace {

struct FormatItem {
  size_t index = 0;
  int alignment = 0;
  // A view into the pattern, valid only as long as the pattern's characters are.
  std::string_view format;
  size_t length = 0;  // characters of the item, braces included
};

std::optional<int> ParseInt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  bool negative = text[0] == '-';
  if (negative) text.remove_prefix(1);
  // Six digits at most keep the sum below from overflowing an int; a longer index or alignment
  // makes the item malformed.
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// Reads "{index[,alignment][:format]}" starting at the opening brace.
std::optional<FormatItem> ReadItem(std::string_view pattern, size_t open) {
  size_t close = pattern.find('}', open);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view body = pattern.substr(open + 1, close - open - 1);
  FormatItem item;
  item.length = close - open + 1;
  size_t colon = body.find(':');
  if (colon != std::string_view::npos) {
    item.format = body.substr(colon + 1);
    body = body.substr(0, colon);
  }
  // Searched only after the format has been cut off, so in "{0:#,0}" the comma belongs to the
  // format and not to an alignment.
  size_t comma = body.find(',');
  std::optional<int> index = ParseInt(body.substr(0, comma));
  if (!index || *index < 0) return std::nullopt;
  item.index = static_cast<size_t>(*index);
  if (comma != std::string_view::npos) {
    std::optional<int> alignment = ParseInt(body.substr(comma + 1));
    if (!alignment) return std::nullopt;
    item.alignment = *alignment;
  }
  return item;
}

void AppendAligned(std::string& out, const std::string& text, int alignment) {
  size_t width = static_cast<size_t>(std::abs(alignment));
  size_t pad = text.size() < width ? width - text.size() : 0;
  // Positive alignment pads on the left, negative on the right: "ab" with -5 becomes "ab" and
  // three spaces.
  if (alignment > 0) out.append(pad, ' ');
  out += text;
  if (alignment < 0) out.append(pad, ' ');
}

}  // namespace

std::string FormatArg::ToText(std::string_view format, const NumberFormatInfo& info) const {
  return std::visit(
      [&](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else if constexpr (std::is_same_v<T, bool>) {
          return value ? "True" : "False";
        } else {
          return NumberText::Format(value, format, info);
        }
      },
      value_);
}

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args, const NumberFormatInfo& info) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Tested before items are read, so "{{0}}" gives "{0}" and inserts no argument.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    std::optional<FormatItem> item = ReadItem(pattern, i);
    if (!item || item->index >= args.size()) {
      // Only the brace is copied; the rest is scanned again as ordinary text, so "{x} {0}" with
      // the argument 7 gives "{x} 7".
      out.push_back(c);
      continue;
    }
    AppendAligned(out, args.begin()[item->index].ToText(item->format, info), item->alignment);
    // Stops on the closing brace, since the loop's own ++i then steps past it.
    i += item->length - 1;
  }
  return out;
}

}  // namespace tuvari
