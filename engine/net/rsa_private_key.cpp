#include "engine/net/rsa_private_key.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "engine/net/crypto_error.h"
#include "engine/net/openssl_handles.h"
#include "engine/net/rsa_oaep.h"

namespace tuvari {

RsaPrivateKey RsaPrivateKey::Generate(int bits) {
  if (bits < 1024) throw CryptoError("RSA key size too small");
  EVP_PKEY* key = EVP_RSA_gen(static_cast<unsigned int>(bits));
  if (key == nullptr) ThrowCryptoError("RSA key generation failed");
  return RsaPrivateKey(std::shared_ptr<EVP_PKEY>(key, detail::PkeyFree{}));
}

std::string RsaPrivateKey::PublicKeyPem() const {
  const detail::BioPtr bio(BIO_new(BIO_s_mem()));
  if (!bio || PEM_write_bio_PUBKEY(bio.get(), key_.get()) != 1) ThrowCryptoError("public key export failed");
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio.get(), &data);
  return {data, static_cast<std::size_t>(length)};
}

RsaPublicKey RsaPrivateKey::PublicKey() const { return RsaPublicKey::FromPem(PublicKeyPem()); }

Bytes RsaPrivateKey::DecryptOaepSha1(ByteView cipher) const { return detail::RunOaepSha1(key_.get(), false, cipher); }

}  // namespace tuvari
