#pragma once
#include "engine/net/bytes.h"

namespace tuvari {

// Bytes from the operating system's cryptographic generator (keys, IVs).
class SecureRandom {
 public:
  // A fresh run of `count` random bytes; throws CryptoError when the generator fails.
  static Bytes GetBytes(std::size_t count);
};

}  // namespace tuvari
