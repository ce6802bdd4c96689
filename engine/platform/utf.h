#pragma once
#include <string>
#include <string_view>

namespace tuvari {

// UTF-8 and UTF-16 conversions. Malformed input never throws: each bad
// UTF-8 sequence, or lone UTF-16 surrogate, becomes U+FFFD.
class Utf {
 public:
  static std::u16string ToUtf16(std::string_view utf8);
  static std::string ToUtf8(std::u16string_view utf16);
  // The text with every malformed sequence replaced; valid text is unchanged.
  static std::string Sanitize(std::string_view utf8);
  static bool IsValid(std::string_view utf8);
  // Number of UTF-16 code units the text takes.
  static size_t Utf16Length(std::string_view utf8);
  // Number of characters: every byte that is no continuation byte (10xxxxxx) starts one.
  static size_t CodePointCount(std::string_view utf8);
  // Byte index where the last character starts; 0 for empty text.
  static size_t LastCodePointStart(std::string_view utf8);
};

}  // namespace tuvari
