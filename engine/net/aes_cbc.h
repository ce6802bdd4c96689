#pragma once
#include "engine/net/bytes.h"

namespace tuvari {

// AES-256 in CBC mode with PKCS#7 padding.
class Aes256Cbc {
 public:
  static constexpr std::size_t kKeySize = 32;    // bytes
  static constexpr std::size_t kIvSize = 16;     // bytes
  static constexpr std::size_t kBlockSize = 16;  // bytes

  // The ciphertext: always whole blocks, one more than floor(size / 16).
  // Throws CryptoError for a key or IV of the wrong size.
  static Bytes Encrypt(ByteView key, ByteView iv, ByteView plain);
  // The plain bytes; throws CryptoError for a wrong key or IV size, a
  // ciphertext that is not whole blocks, or bad padding.
  static Bytes Decrypt(ByteView key, ByteView iv, ByteView cipher);
};

}  // namespace tuvari
