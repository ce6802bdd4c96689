#pragma once
#include <memory>
#include <string>

#include "engine/net/bytes.h"
#include "engine/net/rsa_public_key.h"

struct evp_pkey_st;

namespace tuvari {

// An RSA key pair made on the device: the receiving side of RsaPublicKey,
// for round trips in tools and tests (the game itself only holds public keys).
class RsaPrivateKey {
 public:
  // A fresh key pair with a modulus of `bits` bits; throws CryptoError.
  static RsaPrivateKey Generate(int bits);

  // The public half as SubjectPublicKeyInfo PEM, 64 characters a line, LF breaks.
  std::string PublicKeyPem() const;
  RsaPublicKey PublicKey() const;
  // Reverses RsaPublicKey::EncryptOaepSha1; throws CryptoError on a bad cipher.
  Bytes DecryptOaepSha1(ByteView cipher) const;

 private:
  explicit RsaPrivateKey(std::shared_ptr<evp_pkey_st> key) : key_(std::move(key)) {}
  std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace tuvari
