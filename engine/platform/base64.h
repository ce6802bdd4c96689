#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/bytes.h"

namespace tuvari {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
class Base64 {
 public:
  static std::string Encode(const Bytes& bytes);
  static std::string Encode(std::string_view bytes);
  // Strict: a length that is not a multiple of four, a character outside the
  // alphabet (blanks and line breaks included), misplaced padding or
  // non-zero padding bits give nothing rather than garbage.
  static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace tuvari
