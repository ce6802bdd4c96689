/*
 * Compares the hash, HMAC, hex and AES-256-CBC helpers with published test vectors and with their
 * own inverse, and checks how they fail. Known answers pin down the exact output, while the round
 * trips cover sizes and text that the vectors leave out. Random bytes can only be tested for
 * length and for differing between calls.
 */
#include <gtest/gtest.h>
#include <openssl/err.h>

#include "engine/net/aes_cbc.h"
#include "engine/net/crypto_error.h"
#include "engine/net/digest.h"
#include "engine/net/hex.h"
#include "engine/net/secure_random.h"
#include "test_support.h"

namespace tuvari {
namespace {

using testing::FromHex;

struct DigestCase {
  const char* name;
  Bytes key;
  Bytes message;
  const char* expectedHex;
};

TEST(HmacSha256Test, MatchesKnownAnswers) {
  // SHA-256 works on 64-byte blocks. HMAC hashes a longer key first, which the 131-byte key
  // exercises; shorter ones are filled up with zeros.
  const DigestCase cases[] = {
      {"rfc4231 case 1", Bytes(20, 0x0b), ToBytes("Hi There"),
       "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"rfc4231 case 2", ToBytes("Jefe"), ToBytes("what do ya want for nothing?"),
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {"rfc4231 case 6, key longer than a block", Bytes(131, 0xaa),
       ToBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {"empty key and message", {}, {}, "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
  };
  for (const DigestCase& c : cases) EXPECT_EQ(ToHex(HmacSha256(c.key, c.message)), c.expectedHex) << c.name;
}

TEST(Sha256Test, MatchesKnownAnswers) {
  EXPECT_EQ(ToHex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(HexTest, WritesTwoLowerCaseDigitsPerByteInOrder) {
  // 0x00 and 0x0f show that leading zeros are kept, so the text is always twice as long as the
  // input.
  EXPECT_EQ(ToHex(Bytes{0x00, 0x0f, 0xa5, 0xff, 0x10}), "000fa5ff10");
  EXPECT_EQ(ToHex({}), "");
}

// NIST SP 800-38A, F.2.5 (CBC-AES256): four blocks, then PKCS#7 adds a fifth.
TEST(Aes256CbcTest, MatchesTheNistVectorAndPadsAWholeBlock) {
  const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const Bytes cipher = Aes256Cbc::Encrypt(key, iv, plain);
  ASSERT_EQ(cipher.size(), 80u);
  // The published vector has no padding, so only the first 64 of the 80 bytes can be compared with
  // it.
  EXPECT_EQ(ToHex(ByteView(cipher).first(64)),
            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
            "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
  EXPECT_EQ(Aes256Cbc::Decrypt(key, iv, cipher), plain);
}

TEST(Aes256CbcTest, RoundTripsEverySizeAroundABlock) {
  const Bytes key = SecureRandom::GetBytes(Aes256Cbc::kKeySize);
  const Bytes iv = SecureRandom::GetBytes(Aes256Cbc::kIvSize);
  for (size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
    const Bytes plain = SecureRandom::GetBytes(size);
    const Bytes cipher = Aes256Cbc::Encrypt(key, iv, plain);
    // Padding always adds 1 to 16 bytes: size 15 gives 16, size 16 gives 32, size 0 gives 16 and
    // size 1000 gives 1008.
    EXPECT_EQ(cipher.size(), 16 * (size / 16 + 1)) << size;
    EXPECT_EQ(Aes256Cbc::Decrypt(key, iv, cipher), plain) << size;
  }
}

TEST(Aes256CbcTest, UsesTheUtf8BytesOfText) {
  // The Cyrillic letters take two bytes each in UTF-8 and the bird four, so byte count and
  // character count differ.
  const std::string text = "{\"name\":\"Вася 🐦\"}";
  const Bytes key(32, 7), iv(16, 9);
  EXPECT_EQ(ToText(Aes256Cbc::Decrypt(key, iv, Aes256Cbc::Encrypt(key, iv, AsBytes(text)))), text);
}

TEST(Aes256CbcTest, RejectsWrongSizesAndBadCiphertexts) {
  const Bytes key(32, 1), iv(16, 2);
  const Bytes cipher = Aes256Cbc::Encrypt(key, iv, AsBytes("secret payload"));
  EXPECT_THROW(Aes256Cbc::Encrypt(Bytes(16, 1), iv, {}), CryptoError);
  EXPECT_THROW(Aes256Cbc::Encrypt(key, Bytes(8, 2), {}), CryptoError);
  // 15 bytes are not a whole number of 16-byte blocks.
  EXPECT_THROW(Aes256Cbc::Decrypt(key, iv, ByteView(cipher).first(15)), CryptoError);
  // Fixed keys give the same outcome on every run. With random ones, a wrong key would now and
  // then produce valid padding by chance.
  EXPECT_THROW(Aes256Cbc::Decrypt(Bytes(32, 3), iv, cipher), CryptoError);  // padding breaks
  // The queue belongs to the thread, so a leftover entry could be mistaken for the failure of a
  // later OpenSSL call.
  EXPECT_EQ(ERR_peek_error(), 0u) << "OpenSSL's error queue is left clean";
}

TEST(SecureRandomTest, GivesFreshBytesOfTheRequestedLengthEachCall) {
  const Bytes a = SecureRandom::GetBytes(32), b = SecureRandom::GetBytes(32);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  EXPECT_NE(a, Bytes(32, 0));
  EXPECT_TRUE(SecureRandom::GetBytes(0).empty());
}

}  // namespace
}  // namespace tuvari
