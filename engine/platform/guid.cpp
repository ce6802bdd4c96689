/*
 * Makes random identifiers and converts them to and from their 36-character text. Parse and
 * ToString place the hyphens by separate rules, one by text position and one by byte index, and
 * these must stay in step for a written id to read back.
 */
#include "engine/platform/guid.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace tuvari {
namespace {

constexpr size_t kTextLength = 36;

bool IsHyphenPosition(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Guid Guid::NewGuid() {
  std::array<uint8_t, 16> bytes{};
  // The system's secure random source; a failing source is an error, never a weak id.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("secure random source failed");
  // Only the top bits are replaced, the rest stay random: 0xB7 becomes 0x47 here, and 0xF5 in byte
  // 8 becomes 0xB5.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  if (text.size() != kTextLength) return std::nullopt;
  std::array<uint8_t, 16> bytes{};
  size_t nibble = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsHyphenPosition(i)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    int value = HexValue(text[i]);
    if (value < 0) return std::nullopt;
    // The high digit comes first: "4f" sets 0x40, then ORs in 0x0F. The 32 digits left after four
    // hyphens fill exactly 16 bytes.
    bytes[nibble / 2] = static_cast<uint8_t>(bytes[nibble / 2] | (nibble % 2 == 0 ? value << 4 : value));
    ++nibble;
  }
  return Guid(bytes);
}

std::string Guid::ToString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(kTextLength);
  for (size_t i = 0; i < bytes_.size(); ++i) {
    // Two digits per byte put these hyphens at text positions 8, 13, 18 and 23.
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[bytes_[i] >> 4]);
    out.push_back(kHex[bytes_[i] & 15]);
  }
  return out;
}

bool Guid::IsEmpty() const {
  for (uint8_t b : bytes_) {
    if (b != 0) return false;
  }
  return true;
}

}  // namespace tuvari
