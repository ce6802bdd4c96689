#include "engine/net/digest.h"

#include <openssl/evp.h>

#include "engine/net/crypto_error.h"

namespace tuvari {

Bytes Sha256(ByteView data) {
  Bytes digest(kSha256Size);
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
    ThrowCryptoError("SHA-256 failed");
  digest.resize(length);
  return digest;
}

Bytes HmacSha256(ByteView key, ByteView message) {
  // OpenSSL wants a non-null key pointer even for an empty key.
  static const std::uint8_t kNoKey = 0;
  const std::uint8_t* keyData = key.empty() ? &kNoKey : key.data();
  Bytes tag(kSha256Size);
  std::size_t length = 0;
  if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, keyData, key.size(), message.data(), message.size(),
                tag.data(), tag.size(), &length) == nullptr)
    ThrowCryptoError("HMAC-SHA256 failed");
  tag.resize(length);
  return tag;
}

}  // namespace tuvari
