/*
 * Looks the HTTP client up in the current engine on each call and keeps no pointer to it between
 * calls.
 */
#include "services/backend_http.h"

#include <stdexcept>

#include "engine/core/engine.h"

namespace tuvari {

HttpClient& BackendHttp() {
  Engine* engine = Engine::Current();
  if (!engine) throw std::runtime_error("No engine runs to send the request.");
  if (HttpClient* http = engine->GetSystem<HttpClient>()) return *http;
  return engine->AddSystem<HttpClient>();
}

}  // namespace tuvari
