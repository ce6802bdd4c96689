/*
 * Tests RSA-OAEP wrapping and the reading of public keys from text. One OpenSSL key pair serves
 * the whole RsaOaepTest suite: its public half goes as PEM text through RsaPublicKey, and its
 * private half undoes the encryption in the fixture's own Decrypt. Altered copies of that PEM text
 * show which forms are read as the same key and which are refused. The last test pairs
 * RsaPrivateKey with RsaPublicKey.
 */
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

#include "engine/net/crypto_error.h"
#include "engine/net/rsa_private_key.h"
#include "engine/net/rsa_public_key.h"
#include "engine/net/secure_random.h"
#include "test_support.h"

namespace tuvari {
namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// The search goes on behind the inserted text, so replacing "\n" by "\r\n" does not find its own
// output again. `from` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// One 2048-bit key pair made with OpenSSL directly, so that decryption in
// these tests does not share code with the encryption under test.
class RsaOaepTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    key_ = EVP_RSA_gen(2048);
    ASSERT_NE(key_, nullptr);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PUBKEY(bio.get(), key_);
    char* data = nullptr;
    // The data pointer leads into the BIO's own buffer, so the text is copied before the BIO is
    // freed.
    const long length = BIO_get_mem_data(bio.get(), &data);
    pem_ = std::string(data, static_cast<size_t>(length));
  }
  static void TearDownTestSuite() { EVP_PKEY_free(key_); }

  // Decrypts with explicit SHA-1 digests for the hash and MGF1 (empty label by default).
  static Bytes Decrypt(ByteView cipher, const EVP_MD* hash = EVP_sha1()) {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key_, nullptr),
                                                                    &EVP_PKEY_CTX_free);
    EVP_PKEY_decrypt_init(ctx.get());
    EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING);
    EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), hash);
    EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), hash);
    // A result can't be longer than the 2048-bit modulus, 256 bytes. `length` goes in as the
    // capacity and comes out as the real size.
    Bytes plain(256);
    size_t length = plain.size();
    if (EVP_PKEY_decrypt(ctx.get(), plain.data(), &length, cipher.data(), cipher.size()) != 1) {
      // Expected failures must not leave entries that a later ERR_peek_error check would find.
      ERR_clear_error();
      return {};
    }
    plain.resize(length);
    return plain;
  }

  // Static, because the suite's set-up and tear-down run without a fixture object.
  static inline EVP_PKEY* key_ = nullptr;
  static inline std::string pem_;
};

TEST_F(RsaOaepTest, WrapsAnAesKeyThatTheKeyOwnerUnwraps) {
  const RsaPublicKey key = RsaPublicKey::FromPem(pem_);
  EXPECT_EQ(key.Bits(), 2048);
  const Bytes aesKey = SecureRandom::GetBytes(32);
  const Bytes wrapped = key.EncryptOaepSha1(aesKey);
  EXPECT_EQ(wrapped.size(), 256u);
  // 256 bytes make 86 groups of three, the last one padded, at four symbols each: 344.
  EXPECT_EQ(testing::TestBase64(wrapped).size(), 344u);
  EXPECT_EQ(Decrypt(wrapped), aesKey);
  EXPECT_TRUE(Decrypt(wrapped, EVP_sha256()).empty()) << "SHA-1 is the OAEP hash, not SHA-256";
}

TEST_F(RsaOaepTest, EachWrapOfTheSameBytesDiffers) {
  const RsaPublicKey key = RsaPublicKey::FromPem(pem_);
  const Bytes aesKey(32, 0x42);
  const Bytes first = key.EncryptOaepSha1(aesKey), second = key.EncryptOaepSha1(aesKey);
  // OAEP mixes in a fresh random seed each time, so equal output would mean the seed was reused.
  EXPECT_NE(first, second);
  EXPECT_EQ(Decrypt(first), aesKey);
  EXPECT_EQ(Decrypt(second), aesKey);
}

TEST_F(RsaOaepTest, TakesAtMostTheOaepLimit) {
  const RsaPublicKey key = RsaPublicKey::FromPem(pem_);
  // OAEP takes two hash lengths and two bytes from the modulus size: 256 - 2 * 20 - 2 = 214.
  ASSERT_EQ(key.MaxOaepPlainSize(), 214u);
  EXPECT_EQ(Decrypt(key.EncryptOaepSha1(Bytes(214, 1))), Bytes(214, 1));
  EXPECT_THROW(key.EncryptOaepSha1(Bytes(215, 1)), CryptoError);
}

TEST_F(RsaOaepTest, KeyTextVariantsGiveTheSameKeyBytes) {
  const Bytes reference = RsaPublicKey::FromPem(pem_).Der();
  const std::string body = RsaPublicKey::StripPem(pem_);
  const struct {
    const char* name;
    std::string text;
  } variants[] = {
      {"LF line breaks", pem_},
      {"CR LF line breaks", ReplaceAll(pem_, "\n", "\r\n")},
      {"blanks and tabs inside and around lines", "  " + ReplaceAll(pem_, "\n", " \t\n ") + "  "},
      {"one line", std::string(RsaPublicKey::kPemHeader) + body + std::string(RsaPublicKey::kPemFooter)},
      {"no markers: the bare body", body},
      {"footer missing", ReplaceAll(pem_, std::string(RsaPublicKey::kPemFooter), "")},
  };
  for (const auto& v : variants) {
    // The stripped text must be equal too, not just the decoded key: markers and white space
    // vanish, while the Base64 symbols stay as they are.
    EXPECT_EQ(RsaPublicKey::StripPem(v.text), body) << v.name;
    EXPECT_EQ(RsaPublicKey::DecodePem(v.text), reference) << v.name;
    EXPECT_EQ(RsaPublicKey::FromPem(v.text).Der(), reference) << v.name;
  }
}

TEST_F(RsaOaepTest, TheKeyTextHasTheExpectedShape) {
  EXPECT_TRUE(pem_.starts_with(RsaPublicKey::kPemHeader));
  // The encoded key is 294 bytes, which makes 392 Base64 symbols: six full PEM lines of 64 and one
  // of 8.
  EXPECT_EQ(RsaPublicKey::StripPem(pem_).size(), 6 * 64 + 8u);
}

TEST_F(RsaOaepTest, BadKeyTextsAreErrorsWithAReason) {
  const std::string body = RsaPublicKey::StripPem(pem_);
  // A well-formed public key of another kind, so it has to be refused for its type and not for its
  // encoding.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> ecKey(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  unsigned char* ecDer = nullptr;
  // Given a null pointer, i2d_PUBKEY allocates the buffer itself, and the caller frees it with
  // OPENSSL_free once it has been encoded.
  const int ecLength = i2d_PUBKEY(ecKey.get(), &ecDer);
  const std::string ecBody = testing::TestBase64(ByteView(ecDer, static_cast<size_t>(ecLength)));
  OPENSSL_free(ecDer);
  // The cases fail at different stages. One symbol short leaves 391, which is no multiple of four,
  // so Base64 decoding fails. "AAAA" and the first 200 symbols decode well, to 3 and 150 bytes,
  // but hold no complete key.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"markers only", std::string(RsaPublicKey::kPemHeader) + "\r\n" + std::string(RsaPublicKey::kPemFooter)},
      {"symbol outside Base64", body.substr(0, 100) + "*" + body.substr(101)},
      {"one symbol short", body.substr(1)},
      {"padding inside", "AA==" + body},
      {"Base64 of something else", "AAAA"},
      {"key cut short", body.substr(0, 200)},
      {"PKCS#1 markers are not the public-key markers",
       "-----BEGIN RSA PUBLIC KEY-----\n" + body + "\n-----END RSA PUBLIC KEY-----\n"},
      {"not an RSA key", ecBody},
  };
  for (const auto& c : cases) {
    try {
      RsaPublicKey::FromPem(c.text);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const CryptoError& error) {
      EXPECT_FALSE(std::string(error.what()).empty()) << c.name;
    }
    EXPECT_EQ(ERR_peek_error(), 0u) << c.name << ": OpenSSL's error queue is left clean";
  }
}

TEST(RsaPrivateKeyTest, RoundTripsThroughItsOwnPublicKeyText) {
  const RsaPrivateKey key = RsaPrivateKey::Generate(2048);
  const RsaPublicKey publicKey = RsaPublicKey::FromPem(ReplaceAll(key.PublicKeyPem(), "\n", "\r\n"));
  const Bytes secret = SecureRandom::GetBytes(32);
  EXPECT_EQ(key.DecryptOaepSha1(publicKey.EncryptOaepSha1(secret)), secret);
  // The size is right for a 2048-bit key, so it is the OAEP padding check that refuses these
  // bytes.
  EXPECT_THROW(key.DecryptOaepSha1(Bytes(256, 5)), CryptoError);
}

}  // namespace
}  // namespace tuvari
