/*
 * Supplies the RSA public key: GetPublicKey hands out the built-in PEM text without any request,
 * while FetchPublicKey asks the backend, checks the shape of the reply and then stores that same
 * built-in text. Errors travel as exceptions up to FetchPublicKey, which logs them and answers
 * false. A rejected reply leaves publicKeyPem empty until GetPublicKey fills it again.
 */
#include "services/api_key_fetcher.h"

#include <exception>
#include <stdexcept>

#include "engine/net/http_client.h"
#include "engine/net/rsa_public_key.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "services/api_config.h"
#include "services/backend_http.h"

namespace tuvari {

APIKeyFetcher::APIKeyFetcher()
    : temp(Settings::Current().backendPublicKeyPem), PUBLIC_KEY_URL(ApiConfig::GetFullApiUrl(ApiConfig::kKeyEndpoint)) {}

const std::string& APIKeyFetcher::GetPublicKey() {
  if (publicKeyPem.empty()) publicKeyPem = temp;
  return publicKeyPem;
}

// Checks the framing only and does not decode the body. A trailing space or line feed added after
// kPemFooter already makes it false.
bool APIKeyFetcher::IsValidPublicKeyPem(std::string_view pem) {
  return pem.starts_with(RsaPublicKey::kPemHeader) && pem.ends_with(RsaPublicKey::kPemFooter) &&
         pem.find('\n') != std::string_view::npos;
}

Task<bool> APIKeyFetcher::FetchPublicKey() {
  // Nothing of `this` is touched after the await but through the handle.
  const Handle<APIKeyFetcher> self(this);
  try {
    const std::string reply = co_await FetchJsonFromUrl(PUBLIC_KEY_URL);
    if (!self) throw std::runtime_error("The key source was destroyed.");
    self->ParseAndStorePublicKey(reply);
    if (self->publicKeyPem.empty()) throw std::runtime_error("Public key was not valid after fetching.");
    co_return true;
  } catch (...) {
    Log::Error("Error fetching or validating public key: " + DescribeException(std::current_exception()));
    co_return false;
  }
}

// The url is taken by value so that the coroutine owns its text across the await; the error
// message still needs it afterwards.
Task<std::string> APIKeyFetcher::FetchJsonFromUrl(std::string url) {
  const HttpResponse response = co_await BackendHttp().Get(url);
  if (!response.IsSuccess()) throw std::runtime_error("Failed to fetch data from " + url + ": " + response.error);
  co_return response.BodyText();
}

void APIKeyFetcher::ParseAndStorePublicKey(std::string_view jsonResponse) {
  try {
    const std::optional<JsonValue> reply = Json::Parse(jsonResponse);
    if (!reply || !reply->is_object() || !reply->contains("key"))
      throw std::runtime_error("The key reply has no member \"key\".");
    // The member is read, but only the built-in key is used (see the class comment).
    publicKeyPem = temp;
    if (!IsValidPublicKeyPem(publicKeyPem)) throw std::runtime_error("Invalid public key PEM format");
  } catch (...) {
    Log::Error("Error parsing public key JSON: " + DescribeException(std::current_exception()));
    publicKeyPem.clear();
    // Rethrown so that FetchPublicKey answers false; the failure is therefore logged twice, here
    // and there.
    throw;
  }
}

}  // namespace tuvari
