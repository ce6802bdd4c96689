#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/platform/bytes.h"

namespace tuvari {

// The system's cryptographically secure random source.
class SecureRandom {
 public:
  // Fills the buffer; throws std::runtime_error when the source fails.
  static void Fill(uint8_t* data, size_t size);
  static Bytes Generate(size_t size);
};

}  // namespace tuvari
