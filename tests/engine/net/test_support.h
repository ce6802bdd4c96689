#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/net/bytes.h"
#include "engine/net/http_client.h"

namespace tuvari::testing {

// Standard Base64 with padding, by OpenSSL, for checking sizes in tests.
std::string TestBase64(ByteView bytes);
// Bytes from hex digits (test vectors).
Bytes FromHex(std::string_view hex);

// Steps the engine frame by frame until the task completes (waiting briefly
// for socket activity between frames) or the real-time limit passes.
bool StepUntilDone(Engine& engine, HttpClient& http, const Task<HttpResponse>& task,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace tuvari::testing
