#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tuvari {

using Bytes = std::vector<uint8_t>;

// The bytes of a text, and a text holding bytes, without conversion.
inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace tuvari
