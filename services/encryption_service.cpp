/*
 * Builds a text envelope by encrypting the payload with a one-time symmetric key and that key with
 * the recipient's public key. EncryptHybrid drives the work: it draws key and IV, encrypts the
 * payload, then has EncryptRsa wrap the key, which gets its public key from PEM text through
 * DecodeRSAPublicKey. Nothing is kept between calls, and the caller gets either a whole envelope
 * or an exception.
 */
#include "services/encryption_service.h"

#include <openssl/crypto.h>

#include <exception>
#include <optional>

#include "engine/net/aes_cbc.h"
#include "engine/net/crypto_error.h"
#include "engine/net/rsa_public_key.h"
#include "engine/net/secure_random.h"
#include "engine/platform/base64.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

// Call it only inside a catch block; elsewhere std::current_exception() is null.
std::string CurrentErrorText() { return DescribeException(std::current_exception()); }

// Wipes a secret when it goes out of scope, whatever path leaves it.
struct WipeOnExit {
  // A reference, so the wipe hits the caller's own buffer. Declare that buffer first: locals die
  // in reverse order, and it must still be alive when the destructor runs.
  Bytes& secret;
  // OPENSSL_cleanse is not optimized away, as a plain memset before freeing could be.
  ~WipeOnExit() { OPENSSL_cleanse(secret.data(), secret.size()); }
};

}  // namespace

std::string EncryptionService::EncryptPayload(std::string_view publicKeyPem, std::string_view payload) {
  return EncryptHybrid(publicKeyPem, payload);
}

std::string EncryptionService::EncryptHybrid(std::string_view publicKeyPem, std::string_view payload) {
  try {
    Bytes key = GenerateAesKey();
    const WipeOnExit wipe{key};
    const Bytes iv = GenerateIV();
    const std::string cipher = Base64::Encode(EncryptWithAES(payload, key, iv));
    const std::string wrapped = EncryptRsa(publicKeyPem, key);
    // The IV is no secret and travels in clear, since the receiver needs it to decrypt.
    return wrapped + std::string(kSeparator) + Base64::Encode(iv) + std::string(kSeparator) + cipher;
  } catch (...) {
    // An undecodable key is logged at each level: in DecodeRSAPublicKey, in EncryptRsa and here.
    Log::Error("Hybrid encryption failed: " + CurrentErrorText());
    throw;
  }
}

Bytes EncryptionService::GenerateAesKey() { return SecureRandom::GetBytes(Aes256Cbc::kKeySize); }

Bytes EncryptionService::GenerateIV() { return SecureRandom::GetBytes(Aes256Cbc::kIvSize); }

Bytes EncryptionService::EncryptWithAES(std::string_view plainText, ByteView aesKey, ByteView aesIV) {
  return Aes256Cbc::Encrypt(aesKey, aesIV, AsBytes(plainText));
}

std::string EncryptionService::EncryptRsa(std::string_view publicKeyPem, ByteView aesKey) {
  try {
    const RsaPublicKey key = RsaPublicKey::FromDer(DecodeRSAPublicKey(publicKeyPem));
    return Base64::Encode(key.EncryptOaepSha1(aesKey));
  } catch (...) {
    Log::Error("Encryption failed: " + CurrentErrorText());
    throw;
  }
}

Bytes EncryptionService::DecodeRSAPublicKey(std::string_view pem) {
  const std::string stripped = RsaPublicKey::StripPem(pem);
  std::optional<Bytes> der = Base64::Decode(stripped);
  if (!der) {
    const std::string message = "The key text is not valid Base64.";
    Log::Error("Failed to decode public key: " + message);
    // A public key is no secret; the text helps to find a damaged setting.
    Log::Error("Problematic key: " + stripped);
    throw CryptoError(message);
  }
  return std::move(*der);
}

}  // namespace tuvari
