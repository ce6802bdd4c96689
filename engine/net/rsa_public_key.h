#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/bytes.h"

struct evp_pkey_st;

namespace tuvari {

// An RSA public key (SubjectPublicKeyInfo) for wrapping short secrets with
// RSA-OAEP (SHA-1 hash, MGF1 with SHA-1, empty label). Immutable; copies share the key.
class RsaPublicKey {
 public:
  static constexpr std::string_view kPemHeader = "-----BEGIN PUBLIC KEY-----";
  static constexpr std::string_view kPemFooter = "-----END PUBLIC KEY-----";

  // The key text with every header marker, footer marker, CR, LF, blank and
  // tab removed: what is left is the Base64 of the DER key. Markers are
  // removed where they occur; a text without them is taken as the bare body.
  static std::string StripPem(std::string_view pem);
  // The DER bytes of the key text (StripPem, then standard Base64 with
  // padding). Throws CryptoError when the rest is empty or not valid Base64.
  static Bytes DecodePem(std::string_view pem);
  // Throws CryptoError for a bad key text (see DecodePem) or a key that is
  // not an RSA SubjectPublicKeyInfo.
  static RsaPublicKey FromPem(std::string_view pem);
  static RsaPublicKey FromDer(ByteView der);

  // RSA-OAEP-SHA1 of at most MaxOaepPlainSize() bytes; a fresh random seed
  // each call, so equal inputs give different outputs. Throws CryptoError.
  Bytes EncryptOaepSha1(ByteView plain) const;
  // Largest input of EncryptOaepSha1, in bytes (214 for a 2048-bit key).
  std::size_t MaxOaepPlainSize() const;
  // Modulus size in bits.
  int Bits() const;
  // The key as SubjectPublicKeyInfo DER.
  Bytes Der() const;

 private:
  explicit RsaPublicKey(std::shared_ptr<evp_pkey_st> key) : key_(std::move(key)) {}
  std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace tuvari
