/*
 * Turns PEM text or DER bytes into an OpenSSL key and encrypts short inputs with it. FromPem
 * strips the markers and blanks, decodes the Base64 strictly, then passes the bytes to FromDer,
 * which accepts them only as one complete RSA key. The const methods just read that key, and
 * failures are reported by throwing.
 */
#include "engine/net/rsa_public_key.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <climits>

#include "engine/net/crypto_error.h"
#include "engine/net/openssl_handles.h"
#include "engine/net/rsa_oaep.h"

namespace tuvari {
namespace {

constexpr std::size_t kSha1Size = 20;

void EraseAll(std::string& text, std::string_view part) {
  // The search resumes at the erase position because the following text has moved there.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

bool IsBase64Symbol(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::size_t PaddingOf(std::string_view text) { return text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0; }

// Whole groups of four symbols, with at most two "=" and only at the end.
bool IsPaddedBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return false;
  return std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(PaddingOf(text)), IsBase64Symbol);
}

// OpenSSL decodes "=" as zero bits, so the padding bytes are cut off afterwards.
Bytes DecodeBase64Body(const std::string& body) {
  if (body.empty()) throw CryptoError("key text is empty");
  if (!IsPaddedBase64(body) || body.size() > static_cast<std::size_t>(INT_MAX))
    throw CryptoError("key text is not valid Base64");
  // Four symbols give three bytes, and EVP_DecodeBlock counts padding as output: "TQ==" needs 3
  // bytes, decodes to 3, and the resize leaves 3 - 2 = 1.
  Bytes der(body.size() / 4 * 3);
  const int decoded = EVP_DecodeBlock(der.data(), reinterpret_cast<const unsigned char*>(body.data()),
                                      static_cast<int>(body.size()));
  if (decoded < 0) ThrowCryptoError("key text is not valid Base64");
  der.resize(static_cast<std::size_t>(decoded) - PaddingOf(body));
  return der;
}

}  // namespace

std::string RsaPublicKey::StripPem(std::string_view pem) {
  std::string body(pem);
  EraseAll(body, kPemHeader);
  EraseAll(body, kPemFooter);
  std::erase_if(body, [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
  return body;
}

Bytes RsaPublicKey::DecodePem(std::string_view pem) { return DecodeBase64Body(StripPem(pem)); }

RsaPublicKey RsaPublicKey::FromPem(std::string_view pem) { return FromDer(DecodePem(pem)); }

RsaPublicKey RsaPublicKey::FromDer(ByteView der) {
  if (der.size() > static_cast<std::size_t>(LONG_MAX)) throw CryptoError("key is too large");
  const unsigned char* cursor = der.data();
  detail::PkeyPtr key(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size())));
  if (!key) ThrowCryptoError("key is not a valid public key");
  // d2i_PUBKEY moves the cursor past what it parsed, so a cursor short of the end means extra data
  // after the key.
  if (cursor != der.data() + der.size()) throw CryptoError("key has trailing bytes");
  if (EVP_PKEY_is_a(key.get(), "RSA") != 1) throw CryptoError("key is not an RSA key");
  // Ownership passes from the unique handle to the shared one, which needs the deleter given
  // explicitly.
  return RsaPublicKey(std::shared_ptr<EVP_PKEY>(key.release(), detail::PkeyFree{}));
}

Bytes RsaPublicKey::EncryptOaepSha1(ByteView plain) const {
  if (plain.size() > MaxOaepPlainSize()) throw CryptoError("RSA-OAEP input too long for the key");
  return detail::RunOaepSha1(key_.get(), true, plain);
}

std::size_t RsaPublicKey::MaxOaepPlainSize() const {
  const auto modulusBytes = static_cast<std::size_t>(EVP_PKEY_get_size(key_.get()));
  // For 2048 bits this is 256 - 40 - 2 = 214. The comparison comes first because the unsigned
  // subtraction would wrap for a modulus under 42 bytes.
  return modulusBytes > 2 * kSha1Size + 2 ? modulusBytes - 2 * kSha1Size - 2 : 0;
}

int RsaPublicKey::Bits() const { return EVP_PKEY_get_bits(key_.get()); }

Bytes RsaPublicKey::Der() const {
  // With a null output the call only measures. The second call advances the pointer it is given,
  // hence the separate cursor.
  const int length = i2d_PUBKEY(key_.get(), nullptr);
  if (length <= 0) ThrowCryptoError("key encoding failed");
  Bytes der(static_cast<std::size_t>(length));
  unsigned char* cursor = der.data();
  if (i2d_PUBKEY(key_.get(), &cursor) != length) ThrowCryptoError("key encoding failed");
  return der;
}

}  // namespace tuvari
