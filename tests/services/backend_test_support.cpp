/*
 * Builds what the backend tests share: one RSA key pair, settings that carry its public half, and
 * the receiving side of the envelope and signature formats. BackendSettings hands out the public
 * key through BuiltInKeyPem and OpenEnvelope decrypts with the matching private key, so an
 * envelope made under those settings can be opened again in the same process. The log helpers read
 * the one Log::History, so a test that wants only its own lines clears it first.
 */
#include "backend_test_support.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/net/aes_cbc.h"
#include "engine/platform/base64.h"
#include "tests/engine/net/test_support.h"

namespace tuvari::testing {

const RsaPrivateKey& TestBackendKey() {
  // Made on the first call and kept until the process ends. The pair differs from run to run, so
  // no test can compare against stored ciphertext.
  static const RsaPrivateKey key = RsaPrivateKey::Generate(2048);
  return key;
}

std::string BuiltInKeyPem() {
  std::string pem;
  // "A\nB\n" first becomes "A\r\nB\r\n", and the loop below then trims it to "A\r\nB".
  for (char c : TestBackendKey().PublicKeyPem()) {
    if (c == '\n') pem += '\r';
    pem += c;
  }
  while (pem.ends_with("\r\n")) pem.resize(pem.size() - 2);
  return pem;
}

OpenedEnvelope OpenEnvelope(const std::string& envelope) {
  OpenedEnvelope out;
  size_t start = 0;
  while (true) {
    const size_t at = envelope.find("--", start);
    // Empty fields are kept, so "a----b" gives "a", "" and "b". Standard Base64 has no '-', so a
    // separator can't be mistaken for field content.
    out.fields.push_back(envelope.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 2;
  }
  EXPECT_EQ(out.fields.size(), 3u) << "envelope fields";
  // EXPECT lets the function run on, so this return guards the indexing below. The caller then
  // gets the fields with an empty key, IV and payload.
  if (out.fields.size() != 3) return out;
  const auto wrapped = Base64::Decode(out.fields[0]);
  const auto iv = Base64::Decode(out.fields[1]);
  const auto cipher = Base64::Decode(out.fields[2]);
  EXPECT_TRUE(wrapped && iv && cipher) << "every field is strict Base64";
  if (!wrapped || !iv || !cipher) return out;
  out.aesKey = TestBackendKey().DecryptOaepSha1(*wrapped);
  out.iv = *iv;
  out.payload = ToText(Aes256Cbc::Decrypt(out.aesKey, out.iv, *cipher));
  return out;
}

std::string IndependentHmac(const std::string& secret, const std::string& message) {
  unsigned char tag[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), tag, &length);
  // The buffer has room for the largest digest; only the 32 bytes that SHA-256 fills are encoded.
  return TestBase64(ByteView(tag, length));
}

Settings BackendSettings(const std::string& baseUrl, const std::string& pin) {
  Settings settings = Settings::Defaults();
  settings.backendBaseUrl = baseUrl;
  settings.backendPublicKeyPem = BuiltInKeyPem();
  settings.hmacSecret = "s3cretSigningKey0123456789";
  settings.pinnedCertificateSha256 = pin;
  return settings;
}

std::vector<LogMessage> LogLines() { return Log::History(); }

std::vector<std::string> LogTexts() {
  std::vector<std::string> texts;
  for (const LogMessage& line : Log::History()) texts.push_back(line.message);
  return texts;
}

bool LogNeverShows(const std::string& text) {
  // An empty history passes too, while an empty text is found in the first line and gives false.
  for (const LogMessage& line : Log::History())
    if (line.message.find(text) != std::string::npos) return false;
  return true;
}

bool Logged(LogType type, const std::string& text) {
  for (const LogMessage& line : Log::History())
    if (line.type == type && line.message == text) return true;
  return false;
}

bool LoggedStarting(LogType type, const std::string& prefix) {
  for (const LogMessage& line : Log::History())
    if (line.type == type && line.message.starts_with(prefix)) return true;
  return false;
}

}  // namespace tuvari::testing
