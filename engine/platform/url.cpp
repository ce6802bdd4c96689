/*
 * Percent-encodes and decodes text for URLs and checks the outer form of web and mail links. Both
 * conversions pass through Utf::Sanitize, Escape before encoding and Unescape after decoding. The
 * link checks look only at the scheme, at what directly follows it and for forbidden bytes; they
 * do not parse the rest.
 */
#include "engine/platform/url.h"

#include <cctype>
#include <strings.h>

#include "engine/platform/utf.h"

namespace tuvari {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool HasBlankOrControl(std::string_view url) {
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so unescaped UTF-8 letters are accepted.
    if (byte <= 0x20 || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace

std::string Url::Escape(std::string_view text, bool spaceAsPlus) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3 / 2);
  // Replacement comes first, so a stray byte 0xFF is written as "%EF%BF%BD".
  for (char c : Utf::Sanitize(text)) {
    auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(c);
    } else if (c == ' ' && spaceAsPlus) {
      out.push_back('+');
    } else {
      // Works byte by byte: U+00E9 is C3 A9 in UTF-8 and becomes "%C3%A9".
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    }
  }
  return out;
}

std::string Url::Unescape(std::string_view text, bool plusAsSpace) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
      i += 2;
    } else if (c == '+' && plusAsSpace) {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  // Must wait until all escapes are decoded, because one character can be spread over several of
  // them, as in "%C3%A9".
  return Utf::Sanitize(out);
}

bool Url::IsWebLink(std::string_view url) {
  size_t schemeLength = 0;
  if (StartsWithIgnoringCase(url, "https://")) {
    schemeLength = 8;
  } else if (StartsWithIgnoringCase(url, "http://")) {
    schemeLength = 7;
  } else {
    return false;
  }
  if (url.size() == schemeLength || url[schemeLength] == '/') return false;
  return !HasBlankOrControl(url);
}

bool Url::IsMailLink(std::string_view url) {
  constexpr std::string_view kScheme = "mailto:";
  return StartsWithIgnoringCase(url, kScheme) && url.size() > kScheme.size() && !HasBlankOrControl(url);
}

}  // namespace tuvari
