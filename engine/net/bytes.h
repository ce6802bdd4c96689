#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tuvari {

// Owned raw bytes (keys, ciphertexts, digests, HTTP bodies).
using Bytes = std::vector<std::uint8_t>;
// A read-only view of bytes; every byte input of the net layer takes one.
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text as they are (UTF-8 text stays UTF-8); a view, no copy.
ByteView AsBytes(std::string_view text);
// A copy of the bytes of a text.
Bytes ToBytes(std::string_view text);
// The bytes as text, unchanged.
std::string ToText(ByteView bytes);

}  // namespace tuvari
