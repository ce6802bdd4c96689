/*
 * Checks the encryption and signing services from the receiver's side. Envelopes built from a
 * public key are opened with the test private key and compared with the payload, while signatures
 * are compared with a published vector and with OpenSSL called directly. Further tests feed in
 * reformatted and broken PEM text and look at both the exception and the log history, which is
 * shared by the process and therefore cleared before lines are counted.
 */
#include "services/encryption_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "backend_test_support.h"
#include "engine/net/crypto_error.h"
#include "engine/net/rsa_public_key.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "services/hmac_service.h"
#include "tests/engine/net/test_support.h"

namespace tuvari {
namespace {

using testing::OpenEnvelope;
using testing::TestBackendKey;

// CBC padding adds 1 to 16 bytes, and Base64 turns each started group of 3 bytes into 4
// characters. An empty payload gives 16 cipher bytes and 24 characters; 16 bytes give 32 and 44,
// because a full block still gets a padding block.
size_t CipherFieldLength(size_t payloadBytes) {
  const size_t cipherBytes = 16 * (payloadBytes / 16 + 1);
  return 4 * ((cipherBytes + 2) / 3);
}

struct PayloadCase {
  const char* name;
  std::string payload;
};

class EnvelopeTest : public ::testing::TestWithParam<PayloadCase> {};

TEST_P(EnvelopeTest, DecryptsBackToThePayloadWithThePrivateKey) {
  const std::string& payload = GetParam().payload;
  const std::string envelope = EncryptionService::EncryptHybrid(TestBackendKey().PublicKeyPem(), payload);
  const testing::OpenedEnvelope opened = OpenEnvelope(envelope);
  // Must be an ASSERT: the lines below index the fields and would read past the end of a shorter
  // vector.
  ASSERT_EQ(opened.fields.size(), 3u);
  // 2048 bits are 256 bytes, and 4 * ((256 + 2) / 3) = 344. The 16-byte IV gives 24 in the same
  // way.
  EXPECT_EQ(opened.fields[0].size(), 344u) << "Base64 of a 2048-bit RSA block";
  EXPECT_EQ(opened.fields[1].size(), 24u) << "Base64 of a 16-byte IV";
  EXPECT_EQ(opened.fields[2].size(), CipherFieldLength(payload.size()));
  EXPECT_EQ(opened.aesKey.size(), 32u);
  EXPECT_EQ(opened.payload, payload);
  EXPECT_EQ(envelope.find_first_of("\r\n "), std::string::npos);
}

// The lambda turns each case name into the test's suffix, so names must be unique and hold only
// characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Payloads, EnvelopeTest,
                         ::testing::Values(PayloadCase{"Empty", ""},  // one padding block
                                           PayloadCase{"OneBlockExactly", "0123456789abcdef"},
                                           PayloadCase{"Json", R"({"user":{"unique_id":"a","device_id":"b"}})"},
                                           PayloadCase{"NonAscii", "{\"name\":\"Zo\xC3\xAB \xF0\x9F\x90\xA6\"}"}),
                         [](const auto& info) { return info.param.name; });

// OAEP is randomised, so the first fields would differ even if the AES key were reused. That is
// why the unwrapped keys are compared as well.
TEST(EnvelopeFreshnessTest, EveryCallUsesANewKeyAndIv) {
  const std::string pem = TestBackendKey().PublicKeyPem();
  const std::string payload = R"({"user":{"unique_id":"same"}})";
  const testing::OpenedEnvelope first = OpenEnvelope(EncryptionService::EncryptPayload(pem, payload));
  const testing::OpenedEnvelope second = OpenEnvelope(EncryptionService::EncryptPayload(pem, payload));
  ASSERT_EQ(first.fields.size(), 3u);
  ASSERT_EQ(second.fields.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_NE(first.fields[i], second.fields[i]) << "field " << i;
  EXPECT_NE(first.aesKey, second.aesKey);
  EXPECT_NE(first.iv, second.iv);
  EXPECT_EQ(first.payload, payload);
  EXPECT_EQ(second.payload, payload);
}

// The search resumes behind the inserted text, so putting "\r\n" for "\n" doesn't find the same
// line feed again. The searched text must not be empty: it would match at every position and the
// loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(PublicKeyPemTest, LineBreaksAndBlanksDecodeToTheSameKey) {
  const std::string lf = TestBackendKey().PublicKeyPem();
  const Bytes der = TestBackendKey().PublicKey().Der();
  const std::string variants[] = {
      lf,
      Replace(lf, "\n", "\r\n"),
      Replace(lf, "\n", " \r\n  "),
      Replace(lf, "\n", ""),
      "  " + lf + "\n\n",
  };
  for (const std::string& pem : variants) {
    // Comparing the DER bytes shows that the PEM clean-up loses nothing; the envelope then shows
    // that the wrap accepts the same text.
    EXPECT_EQ(EncryptionService::DecodeRSAPublicKey(pem), der);
    const testing::OpenedEnvelope opened = OpenEnvelope(EncryptionService::EncryptHybrid(pem, "{}"));
    EXPECT_EQ(opened.payload, "{}");
  }
}

// The '*' is outside the Base64 alphabet, so decoding fails. The decoder writes two lines, then
// the RSA wrap and the hybrid step add one each as the exception passes through, which makes four
// in this order.
TEST(PublicKeyPemTest, ABrokenKeyIsLoggedAtEveryLevelAndPassedOn) {
  Log::ClearHistory();
  const std::string broken = "-----BEGIN PUBLIC KEY-----\nMIIB*broken\n-----END PUBLIC KEY-----";
  EXPECT_THROW(EncryptionService::EncryptHybrid(broken, "{\"secret\":\"payload\"}"), CryptoError);
  const std::vector<std::string> lines = testing::LogTexts();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].starts_with("Failed to decode public key: "));
  EXPECT_EQ(lines[1], "Problematic key: MIIB*broken");
  EXPECT_TRUE(lines[2].starts_with("Encryption failed: "));
  EXPECT_TRUE(lines[3].starts_with("Hybrid encryption failed: "));
  // The word occurs only in the plaintext, so finding it would mean that the message to be
  // encrypted had reached the log.
  EXPECT_TRUE(testing::LogNeverShows("payload"));
}

// "AAAA" is valid Base64 for three zero bytes, so the text decodes and the failure comes later,
// when those bytes are used as a key.
TEST(PublicKeyPemTest, AKeyThatIsNoRsaKeyFailsTheWrap) {
  Log::ClearHistory();
  EXPECT_THROW(EncryptionService::EncryptRsa("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----",
                                             EncryptionService::GenerateAesKey()),
               CryptoError);
  EXPECT_TRUE(testing::LoggedStarting(LogType::Error, "Encryption failed: "));
  EXPECT_THROW(EncryptionService::EncryptHybrid("", "{}"), CryptoError);
}

TEST(HmacServiceTest, MatchesTheStandardVectorAndAnIndependentHmac) {
  // RFC 4231, test case 2.
  EXPECT_EQ(HmacService::GenerateHmac("what do ya want for nothing?", "Jefe"),
            testing::TestBase64(testing::FromHex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843")));
  const std::string utf8 = "{\"n\":\"\xC3\xA9\"}1700000000";
  // The argument order differs: GenerateHmac takes the message first, IndependentHmac the secret.
  // The non-ASCII bytes on both sides show that text is signed as raw UTF-8.
  EXPECT_EQ(HmacService::GenerateHmac(utf8, "k\xC3\xA9y"), testing::IndependentHmac("k\xC3\xA9y", utf8));
  EXPECT_EQ(HmacService::GenerateHmac("", ""), testing::IndependentHmac("", ""));
}

}  // namespace
}  // namespace tuvari

namespace tuvari::test {
namespace {
// Standard Base64 has no '-', so four of them are exactly the two separators of a three-field
// envelope.
TEST(DefaultKeyTest, TheDevelopmentKeyBuildsAnEnvelopeWithoutErrors) {
  Log::ClearHistory();
  std::string envelope = EncryptionService::EncryptPayload(Settings::Defaults().backendPublicKeyPem, "{\"a\":1}");
  EXPECT_EQ(std::count(envelope.begin(), envelope.end(), '-'), 4);  // key--iv--cipher
  for (const auto& m : Log::History()) EXPECT_NE(m.type, LogType::Error) << m.message;
}
}  // namespace
}  // namespace tuvari::test
