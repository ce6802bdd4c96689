#pragma once
#include "engine/net/http_client.h"

namespace tuvari {

// The current engine's HTTP client, added on first use. Throws when no engine runs.
HttpClient& BackendHttp();

}  // namespace tuvari
