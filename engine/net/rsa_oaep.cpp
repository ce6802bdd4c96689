#include "engine/net/rsa_oaep.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "engine/net/crypto_error.h"
#include "engine/net/openssl_handles.h"

namespace tuvari::detail {
namespace {

PkeyCtxPtr OaepContext(EVP_PKEY* key, bool encrypt) {
  PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
  const bool ready = ctx && (encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) == 1 &&
                     EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) == 1 &&
                     EVP_PKEY_CTX_set_rsa_oaep_md_name(ctx.get(), "SHA1", nullptr) == 1 &&
                     EVP_PKEY_CTX_set_rsa_mgf1_md_name(ctx.get(), "SHA1", nullptr) == 1;
  if (!ready) ThrowCryptoError("RSA-OAEP setup failed");
  return ctx;
}

}  // namespace

Bytes RunOaepSha1(EVP_PKEY* key, bool encrypt, ByteView input) {
  const PkeyCtxPtr ctx = OaepContext(key, encrypt);
  const auto run = [&](unsigned char* out, std::size_t* length) {
    return encrypt ? EVP_PKEY_encrypt(ctx.get(), out, length, input.data(), input.size())
                   : EVP_PKEY_decrypt(ctx.get(), out, length, input.data(), input.size());
  };
  const char* failure = encrypt ? "RSA-OAEP encryption failed" : "RSA-OAEP decryption failed";
  std::size_t length = 0;
  if (run(nullptr, &length) != 1) ThrowCryptoError(failure);
  Bytes output(length);
  if (run(output.data(), &length) != 1) ThrowCryptoError(failure);
  output.resize(length);
  return output;
}

}  // namespace tuvari::detail
