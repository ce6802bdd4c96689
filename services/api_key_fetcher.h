#pragma once
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "foundation/singleton_component.h"

namespace tuvari {

// Source of the backend's RSA public key. The key the game encrypts under is
// the built-in one (the "backend_public_key_pem" setting). The key reply of
// the backend is read but never trusted: the fetch runs without a certificate
// pin, so a key taken from it could come from anyone on the path.
class APIKeyFetcher : public SingletonComponent<APIKeyFetcher> {
 public:
  // The key currently used; empty until first use.
  std::string publicKeyPem;
  // The built-in key, set when the component is created.
  std::string temp;
  // The base URL followed by "api/v1/key".
  std::string PUBLIC_KEY_URL;

  APIKeyFetcher();

  // publicKeyPem, filled with the built-in key when empty.
  const std::string& GetPublicKey();
  bool IsPublicKeyAvailable() const { return !publicKeyPem.empty(); }
  // Starts with the PEM header line, ends with the footer line, holds a line feed.
  static bool IsValidPublicKeyPem(std::string_view pem);

  // Fetches and checks the key; false after a (logged) failure.
  Task<bool> FetchPublicKey();
  // A plain GET (no headers, no pin): the reply text; throws on failure.
  static Task<std::string> FetchJsonFromUrl(std::string url);
  // Reads the key reply and stores the built-in key; on failure logs, clears the key and rethrows.
  void ParseAndStorePublicKey(std::string_view jsonResponse);
};

}  // namespace tuvari
