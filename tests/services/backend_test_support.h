#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/net/bytes.h"
#include "engine/net/rsa_private_key.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace tuvari::testing {

// One RSA key pair for the whole test run (making one takes a while).
const RsaPrivateKey& TestBackendKey();

// The public half as the game keeps its built-in key: CR LF line breaks, none after the footer.
std::string BuiltInKeyPem();

// The three fields of an envelope, decrypted with the test private key.
struct OpenedEnvelope {
  std::vector<std::string> fields;  // as sent, Base64
  Bytes aesKey;
  Bytes iv;
  std::string payload;
};
// Splits at "--" and decrypts; fails the current test on a malformed envelope.
OpenedEnvelope OpenEnvelope(const std::string& envelope);

// Base64 of HMAC-SHA256 by OpenSSL's one-shot HMAC, apart from the game's code.
std::string IndependentHmac(const std::string& secret, const std::string& message);

// Settings with the test key, a signing secret and the given base URL and pin.
Settings BackendSettings(const std::string& baseUrl = "https://127.0.0.1:1/", const std::string& pin = "");

// Log lines since the last clear, with their kinds.
std::vector<LogMessage> LogLines();
std::vector<std::string> LogTexts();
// True when no line holds the text.
bool LogNeverShows(const std::string& text);
// True when a line equals the text exactly (of that kind).
bool Logged(LogType type, const std::string& text);
// True when a line of that kind starts with the text.
bool LoggedStarting(LogType type, const std::string& prefix);

}  // namespace tuvari::testing

#include <chrono>

#include "engine/core/task.h"
#include "services/backend_http.h"

namespace tuvari::testing {

// Steps the engine until the task completes (waiting briefly for socket
// activity between frames) or the real-time limit passes.
template <class T>
bool StepUntilCompleted(Engine& engine, const Task<T>& task,
                        std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    engine.Step();
    BackendHttp().WaitForActivity(std::chrono::milliseconds(5));
  }
  return task.IsCompleted();
}

}  // namespace tuvari::testing
