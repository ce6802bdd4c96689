/*
 * Turns bytes into Base64 text three at a time and back four characters at a time. Both Encode
 * overloads share EncodeRange, and Decode reads a table built at compile time from the same
 * alphabet, so the two directions cannot drift apart.
 */
#include "engine/platform/base64.h"

#include <array>

namespace tuvari {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 marks bytes outside the alphabet; 0 could not, being the value of 'A'. '=' is marked too, so
// Decode refuses it anywhere but in the counted padding.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}

constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

std::string EncodeRange(const uint8_t* data, size_t size) {
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < size; i += 3) {
    uint32_t block = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out.push_back(kAlphabet[(block >> 18) & 63]);
    out.push_back(kAlphabet[(block >> 12) & 63]);
    out.push_back(kAlphabet[(block >> 6) & 63]);
    out.push_back(kAlphabet[block & 63]);
  }
  // One or two bytes are left, and the missing ones count as zero bits. The single byte 'M' (77)
  // splits into 19 and 16, giving "TQ==".
  if (i < size) {
    uint32_t block = data[i] << 16;
    if (i + 1 < size) block |= data[i + 1] << 8;
    out.push_back(kAlphabet[(block >> 18) & 63]);
    out.push_back(kAlphabet[(block >> 12) & 63]);
    out.push_back(i + 1 < size ? kAlphabet[(block >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

}  // namespace

std::string Base64::Encode(const Bytes& bytes) { return EncodeRange(bytes.data(), bytes.size()); }

std::string Base64::Encode(std::string_view bytes) {
  return EncodeRange(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Empty text is valid and gives empty bytes, not nullopt.
std::optional<Bytes> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    size_t padded = last ? padding : 0;
    uint32_t block = 0;
    for (size_t j = 0; j < 4; ++j) {
      int8_t value = j >= 4 - padded ? 0 : kDecode[static_cast<uint8_t>(text[i + j])];
      if (value < 0) return std::nullopt;
      // "TQ==" builds 0x4D0000, which passes the check below; "TR==" builds 0x4D1000 and is
      // refused for its stray low bits.
      block = (block << 6) | static_cast<uint32_t>(value);
    }
    // Bits that the padding says are unused must be zero.
    if ((padded == 1 && (block & 0xFF) != 0) || (padded == 2 && (block & 0xFFFF) != 0)) return std::nullopt;
    out.push_back(static_cast<uint8_t>(block >> 16));
    if (padded < 2) out.push_back(static_cast<uint8_t>(block >> 8));
    if (padded < 1) out.push_back(static_cast<uint8_t>(block));
  }
  return out;
}

}  // namespace tuvari
