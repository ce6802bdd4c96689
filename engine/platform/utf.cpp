/*
 * Converts between UTF-8 and UTF-16, and checks, repairs and measures UTF-8 text. DecodeOne is the
 * one strict decoder: conversion, repair, validation and UTF-16 length all loop over it, so they
 * agree on what is malformed and how many replacements it gives. CodePointCount and
 * LastCodePointStart only look at byte patterns and do not validate.
 */
#include "engine/platform/utf.h"

namespace tuvari {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Decodes one code point at `pos`, advancing past it; a malformed sequence
// yields U+FFFD and advances past its longest valid-looking prefix only.
char32_t DecodeOne(std::string_view text, size_t& pos, bool& valid) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  valid = true;
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = 0;
  char32_t code = 0;
  // Allowed range for the next byte. Some lead bytes narrow it for the second byte only.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    // A smaller second byte would encode a value below U+10000, which has a shorter form.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    ++pos;
    valid = false;
    return kReplacement;
  }
  ++pos;
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so E2 41 gives U+FFFD followed by "A".
    if (pos >= text.size() || byte(pos) < low || byte(pos) > high) {
      valid = false;
      return kReplacement;
    }
    // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (byte(pos) & 0x3F);
    ++pos;
    // From the third byte on, the full continuation range applies again.
    low = 0x80;
    high = 0xBF;
  }
  return code;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

void AppendUtf16(std::u16string& out, char32_t code) {
  if (code < 0x10000) {
    out.push_back(static_cast<char16_t>(code));
  } else {
    // The 20 bits left are split in two halves: U+1F600 becomes 0xF600, then D83D and DE00.
    code -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 | (code >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 | (code & 0x3FF)));
  }
}

}  // namespace

std::u16string Utf::ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
  out.reserve(utf8.size());
  bool valid = true;
  for (size_t pos = 0; pos < utf8.size();) AppendUtf16(out, DecodeOne(utf8, pos, valid));
  return out;
}

std::string Utf::ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      // The ++i consumes the low surrogate, so the loop does not visit it again. D83D DE00 gives
      // 0x10000 + 0xF400 + 0x200 = U+1F600.
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00));
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::string Utf::Sanitize(std::string_view utf8) {
  if (IsValid(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size() + 8);
  bool valid = true;
  for (size_t pos = 0; pos < utf8.size();) AppendUtf8(out, DecodeOne(utf8, pos, valid));
  return out;
}

bool Utf::IsValid(std::string_view utf8) {
  bool valid = true;
  for (size_t pos = 0; pos < utf8.size();) {
    DecodeOne(utf8, pos, valid);
    if (!valid) return false;
  }
  return true;
}

size_t Utf::Utf16Length(std::string_view utf8) {
  size_t count = 0;
  bool valid = true;
  // Code points from U+10000 up need a surrogate pair; a malformed sequence counts as one unit,
  // matching ToUtf16.
  for (size_t pos = 0; pos < utf8.size();) count += DecodeOne(utf8, pos, valid) >= 0x10000 ? 2 : 1;
  return count;
}

size_t Utf::CodePointCount(std::string_view utf8) {
  size_t count = 0;
  for (char c : utf8)
    if (!IsContinuation(c)) ++count;
  return count;
}

size_t Utf::LastCodePointStart(std::string_view utf8) {
  if (utf8.empty()) return 0;
  // Steps back over continuation bytes but stops at index 0, even if the text holds nothing else.
  size_t at = utf8.size() - 1;
  while (at > 0 && IsContinuation(utf8[at])) --at;
  return at;
}

}  // namespace tuvari
