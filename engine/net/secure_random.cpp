/*
 * Fills a buffer through OpenSSL's RAND_bytes, which takes an int length, hence the upper limit; a
 * zero count returns an empty buffer without calling it.
 */
#include "engine/net/secure_random.h"

#include <openssl/rand.h>

#include <climits>

#include "engine/net/crypto_error.h"

namespace tuvari {

Bytes SecureRandom::GetBytes(std::size_t count) {
  if (count > static_cast<std::size_t>(INT_MAX)) throw CryptoError("random request too large");
  Bytes bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
    ThrowCryptoError("secure random generator failed");
  return bytes;
}

}  // namespace tuvari
