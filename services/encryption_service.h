#pragma once
#include <string>
#include <string_view>

#include "engine/net/bytes.h"

namespace tuvari {

// The hybrid envelope of a backend request: a fresh AES-256 key wraps the
// payload, the backend's RSA public key wraps the AES key. The text is
// Base64(wrapped key) "--" Base64(IV) "--" Base64(ciphertext); Base64 has no
// "-", so the receiver splits at the two separators. Failures are logged and
// rethrown; no key or payload byte is ever written to the log.
class EncryptionService {
 public:
  static constexpr std::string_view kSeparator = "--";

  // The envelope of the payload (same as EncryptHybrid).
  static std::string EncryptPayload(std::string_view publicKeyPem, std::string_view payload);
  // A new key and IV on every call; nothing is cached.
  static std::string EncryptHybrid(std::string_view publicKeyPem, std::string_view payload);

  // 32 bytes from the cryptographic generator.
  static Bytes GenerateAesKey();
  // 16 bytes from the cryptographic generator.
  static Bytes GenerateIV();
  // AES-256-CBC with PKCS#7 padding over the UTF-8 bytes of the text.
  static Bytes EncryptWithAES(std::string_view plainText, ByteView aesKey, ByteView aesIV);
  // Base64 of RSA-OAEP (SHA-1, MGF1-SHA-1, empty label) of the key under the PEM key.
  static std::string EncryptRsa(std::string_view publicKeyPem, ByteView aesKey);
  // DER bytes of a PEM key; markers, CR, LF and blanks are ignored.
  static Bytes DecodeRSAPublicKey(std::string_view pem);
};

}  // namespace tuvari
