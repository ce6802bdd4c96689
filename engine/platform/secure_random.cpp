/*
 * Fills buffers from OpenSSL's RAND_bytes and throws on failure, so Generate never returns a
 * partly filled result.
 */
#include "engine/platform/secure_random.h"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace tuvari {

void SecureRandom::Fill(uint8_t* data, size_t size) {
  while (size > 0) {
    // RAND_bytes takes an int length, so larger requests are split.
    int piece = size > INT_MAX ? INT_MAX : static_cast<int>(size);
    if (RAND_bytes(data, piece) != 1) throw std::runtime_error("secure random source failed");
    data += piece;
    size -= static_cast<size_t>(piece);
  }
}

Bytes SecureRandom::Generate(size_t size) {
  Bytes bytes(size);
  Fill(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace tuvari
