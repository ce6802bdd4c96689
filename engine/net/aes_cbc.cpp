/*
 * Encrypts and decrypts whole buffers with AES-256 in CBC mode through OpenSSL's EVP calls. Both
 * directions share RunCipher, which checks sizes, runs one pass and throws on failure.
 */
#include "engine/net/aes_cbc.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/net/crypto_error.h"
#include "engine/net/openssl_handles.h"

namespace tuvari {
namespace {

void CheckSizes(ByteView key, ByteView iv, std::size_t inputSize) {
  if (key.size() != Aes256Cbc::kKeySize) throw CryptoError("AES key must be 32 bytes");
  if (iv.size() != Aes256Cbc::kIvSize) throw CryptoError("AES IV must be 16 bytes");
  // EVP takes lengths as int; the spare block keeps the padded output length within int too.
  if (inputSize > static_cast<std::size_t>(INT_MAX) - Aes256Cbc::kBlockSize) throw CryptoError("AES input too large");
}

// One whole pass of the cipher in the given direction (1 encrypts, 0 decrypts).
Bytes RunCipher(ByteView key, ByteView iv, ByteView input, int encrypt) {
  CheckSizes(key, iv, input.size());
  const detail::CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key.data(), iv.data(), encrypt, nullptr) != 1)
    ThrowCryptoError("AES setup failed");
  // Padding adds 1 to 16 bytes, so 20 bytes encrypt to 32 and 16 also to 32; one extra block is
  // enough.
  Bytes output(input.size() + Aes256Cbc::kBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    ThrowCryptoError(encrypt ? "AES encryption failed" : "AES decryption failed");
  int last = 0;
  if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &last) != 1)
    ThrowCryptoError(encrypt ? "AES encryption failed" : "AES decryption failed: bad padding or length");
  // Cuts the buffer to the bytes produced: decrypting those 32 bytes gives back 20.
  output.resize(static_cast<std::size_t>(written + last));
  return output;
}

}  // namespace

Bytes Aes256Cbc::Encrypt(ByteView key, ByteView iv, ByteView plain) { return RunCipher(key, iv, plain, 1); }

Bytes Aes256Cbc::Decrypt(ByteView key, ByteView iv, ByteView cipher) { return RunCipher(key, iv, cipher, 0); }

}  // namespace tuvari
