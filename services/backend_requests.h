#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/net/http_response.h"

namespace tuvari {

// The signed, encrypted requests of the backend client. A POST carries the
// envelope of the JSON payload (EncryptionService) as its raw body and the
// headers "Content-Type", "X-Signature", "X-Timestamp", "X-Id" in that order;
// the signature is HMAC-SHA256 over the plain payload followed by the
// timestamp digits. Reads are plain GETs with "X-Id". Every request is
// pinned to one server certificate.
// Payloads, successful reply bodies, the secret and the device id never reach
// the log. Failures are logged and handed back as nothing.
class BackendRequests {
 public:
  // The pinned certificate digest ("pinned_certificate_sha256"); set from the settings by every client.
  static inline std::string trustedPublicKeyHash;
  // The signing secret ("hmac_secret").
  std::string secretKey;

  BackendRequests();
  virtual ~BackendRequests() = default;

  // Builds the envelope and the signature; on this build nothing is sent.
  Task<void> EncryptAndSendData(std::string endpoint, std::string payload);
  // Envelope, signature and the signed POST; the reply text or nothing.
  Task<std::optional<std::string>> EncryptAndSendDataResult(std::string endpoint, std::string payload);
  // The signed POST; the reply is not used.
  Task<void> SendEncryptedRequest(std::string endpoint, std::string encryptedPayload, std::string hmac,
                                  std::string timestamp);
  // The signed POST; the reply text on success, else nothing.
  Task<std::optional<std::string>> SendEncryptedRequestResult(std::string endpoint, std::string encryptedPayload,
                                                              std::string hmac, std::string timestamp);
  // The envelope under the current key; nothing after any error.
  std::optional<std::string> Encrypt(std::string_view payload);
  // One information line of the backend client.
  static void DebugLog(std::string_view log);

  // The key requests are encrypted under (the key source's current key); throws when there is no source.
  static std::string CurrentPublicKey();

 protected:
  // The "X-Id" header: the profile's device id.
  virtual std::string RequestDeviceId() const = 0;
  // A GET of the endpoint with `headers` followed by "X-Id", pinned like the
  // POSTs; completes with the response whatever the outcome.
  Task<HttpResponse> PinnedGet(std::string endpoint, HttpHeaders headers = {}) const;

 private:
  struct SignedEnvelope {
    std::string envelope;
    std::string signature;
    std::string timestamp;
  };
  SignedEnvelope BuildSignedEnvelope(std::string_view payload) const;
  static Task<std::optional<std::string>> PostSigned(std::string endpoint, std::string encryptedPayload,
                                                     std::string hmac, std::string timestamp, std::string deviceId);
};

}  // namespace tuvari
