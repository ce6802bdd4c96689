// The backend's public key text (setting "backend_public_key_pem") as every
// encrypted request uses it: the envelope of a payload under that key.
#include <openssl/err.h>

#include <exception>

#include "engine/net/rsa_public_key.h"
#include "engine/platform/base64.h"
#include "fuzz/support/fuzz_support.h"
#include "services/encryption_service.h"

using namespace tuvari;

namespace {

void CheckEnvelope(const std::string& envelope) {
  const size_t first = envelope.find(EncryptionService::kSeparator);
  const size_t second = first == std::string::npos ? first : envelope.find(EncryptionService::kSeparator, first + 2);
  if (second == std::string::npos || envelope.find(EncryptionService::kSeparator, second + 2) != std::string::npos)
    fuzz::Fail("the envelope is not three fields", envelope);
  const std::optional<Bytes> wrapped = Base64::Decode(envelope.substr(0, first));
  const std::optional<Bytes> iv = Base64::Decode(envelope.substr(first + 2, second - first - 2));
  const std::optional<Bytes> cipher = Base64::Decode(envelope.substr(second + 2));
  if (!wrapped || wrapped->empty()) fuzz::Fail("the wrapped key is no Base64", envelope);
  if (!iv || iv->size() != 16) fuzz::Fail("the IV is not 16 bytes", envelope);
  if (!cipher || cipher->size() != 16) fuzz::Fail("the ciphertext of 2 bytes is not one block", envelope);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view pem = fuzz::Text(data, size);
  const std::string stripped = RsaPublicKey::StripPem(pem);
  if (RsaPublicKey::StripPem(stripped) != stripped) fuzz::Fail("stripping twice changes the key text", stripped);
  try {
    CheckEnvelope(EncryptionService::EncryptHybrid(pem, "{}"));
  } catch (const std::exception&) {
    // A bad key is reported to the caller.
  }
  // A stale OpenSSL error would be read by the next TLS handshake as its own.
  if (ERR_peek_error() != 0) fuzz::Fail("OpenSSL's error queue was left filled");
  return 0;
}
