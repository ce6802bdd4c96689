/*
 * Turns JSON payloads into encrypted, signed POSTs and builds GETs, both pinned to one
 * certificate. A POST whose reply is wanted runs from EncryptAndSendDataResult through
 * BuildSignedEnvelope and SendEncryptedRequestResult to PostSigned, which awaits the HTTP client.
 * Errors on that path end as a log line and an empty optional, so its caller tests the result and
 * needs no handler. PinnedGet hands back the whole response instead and leaves judging it to its
 * caller.
 */
#include "services/backend_requests.h"

#include <exception>
#include <stdexcept>

#include "engine/net/http_client.h"
#include "engine/platform/date_time.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "services/api_config.h"
#include "services/api_key_fetcher.h"
#include "services/backend_http.h"
#include "services/certificate_handler.h"
#include "services/encryption_service.h"
#include "services/hmac_service.h"

namespace tuvari {
namespace {

std::string CurrentErrorText() { return DescribeException(std::current_exception()); }

}  // namespace

// The secret is copied into each client, while the digest is static: constructing another client
// sets it again for all of them, from the settings current at that moment.
BackendRequests::BackendRequests() : secretKey(Settings::Current().hmacSecret) {
  trustedPublicKeyHash = Settings::Current().pinnedCertificateSha256;
}

void BackendRequests::DebugLog(std::string_view log) { Log::Info(log); }

// Throws rather than returning an empty key, so nothing is encrypted without a key source; the
// callers here run it inside a try block.
std::string BackendRequests::CurrentPublicKey() {
  APIKeyFetcher* source = APIKeyFetcher::Instance();
  if (!source) throw std::runtime_error("There is no public key source.");
  return source->GetPublicKey();
}

BackendRequests::SignedEnvelope BackendRequests::BuildSignedEnvelope(std::string_view payload) const {
  SignedEnvelope out;
  out.envelope = EncryptionService::EncryptPayload(CurrentPublicKey(), payload);
  // The clock is read once and the same digits are both signed and sent, since a second reading
  // could differ from the signed one. For the payload {"a":1} at second 1700000000 the signature
  // covers {"a":1}1700000000, with no separator between the two.
  out.timestamp = std::to_string(DateTime::UtcNow().ToUnixTimeSeconds());
  out.signature = HmacService::GenerateHmac(std::string(payload) + out.timestamp, secretKey);
  return out;
}

Task<void> BackendRequests::EncryptAndSendData(std::string endpoint, std::string payload) {
  try {
    const SignedEnvelope request = BuildSignedEnvelope(payload);
    // This stands for SendEncryptedRequest(endpoint, envelope, signature,
    // timestamp); no request leaves the device on this build.
    DebugLog("Encrypted payload generated successfully");
  } catch (...) {
    DebugLog("Failed on endpoint: " + endpoint);
    Log::Error("Error in EncryptAndSendData: " + CurrentErrorText());
  }
  co_return;
}

Task<std::optional<std::string>> BackendRequests::EncryptAndSendDataResult(std::string endpoint, std::string payload) {
  try {
    SignedEnvelope request = BuildSignedEnvelope(payload);
    // Awaited inside the try block, so an exception that surfaces while waiting is caught here
    // too. Returning the task without awaiting it would let such an exception pass this handler.
    co_return co_await SendEncryptedRequestResult(std::move(endpoint), std::move(request.envelope),
                                                  std::move(request.signature), std::move(request.timestamp));
  } catch (...) {
    Log::Error("Error in EncryptAndSendData: " + CurrentErrorText());
  }
  co_return std::nullopt;
}

Task<void> BackendRequests::SendEncryptedRequest(std::string endpoint, std::string encryptedPayload, std::string hmac,
                                                 std::string timestamp) {
  // The device id is read before the wait starts, and no member is used after it.
  co_await PostSigned(std::move(endpoint), std::move(encryptedPayload), std::move(hmac), std::move(timestamp),
                      RequestDeviceId());
}

// Not a coroutine: it reads the device id during the call and passes on PostSigned's task, which
// owns its strings and needs no client object.
Task<std::optional<std::string>> BackendRequests::SendEncryptedRequestResult(std::string endpoint,
                                                                             std::string encryptedPayload,
                                                                             std::string hmac, std::string timestamp) {
  return PostSigned(std::move(endpoint), std::move(encryptedPayload), std::move(hmac), std::move(timestamp),
                    RequestDeviceId());
}

// Static, so that nothing of the client is touched after the await: the
// client may be gone when the reply arrives.
Task<std::optional<std::string>> BackendRequests::PostSigned(std::string endpoint, std::string encryptedPayload,
                                                             std::string hmac, std::string timestamp,
                                                             std::string deviceId) {
  try {
    const std::string url = ApiConfig::GetFullApiUrl(endpoint);
    DebugLog(url);
    HttpRequest request = HttpRequest::Post(url, ToBytes(encryptedPayload),
                                            {{"Content-Type", "application/octet-stream"},
                                             {"X-Signature", std::move(hmac)},
                                             {"X-Timestamp", std::move(timestamp)},
                                             {"X-Id", std::move(deviceId)}});
    // The handler takes its own copy of the digest, so a later change of the static value does not
    // affect a request already built.
    request.certificateCheck = WebGLCertificateHandler(trustedPublicKeyHash);
    const HttpResponse response = co_await BackendHttp().Send(std::move(request));
    // A value means the request succeeded, whatever the body holds; a failed status and an
    // exception both give nullopt and differ only in the log.
    if (response.IsSuccess()) co_return response.BodyText();
    Log::Error("Error: " + std::to_string(response.status) + " - " + response.error);
    Log::Error("Response body: " + response.BodyText());
  } catch (...) {
    Log::Error("Exception occurred while sending request: " + CurrentErrorText());
  }
  co_return std::nullopt;
}

// Also not a coroutine: the device id and the digest are read before the task is returned, so the
// caller's wait does not depend on this object.
Task<HttpResponse> BackendRequests::PinnedGet(std::string endpoint, HttpHeaders headers) const {
  headers.push_back({"X-Id", RequestDeviceId()});
  HttpRequest request = HttpRequest::Get(ApiConfig::GetFullApiUrl(endpoint), std::move(headers));
  request.certificateCheck = WebGLCertificateHandler(trustedPublicKeyHash);
  return BackendHttp().Send(std::move(request));
}

// Unlike the sending methods it writes no log line on failure; the empty result is the only sign.
std::optional<std::string> BackendRequests::Encrypt(std::string_view payload) {
  try {
    return EncryptionService::EncryptPayload(CurrentPublicKey(), payload);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace tuvari
