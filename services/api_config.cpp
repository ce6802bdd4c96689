/*
 * Reads the base URL from the settings on every call and prefixes it to endpoints.
 */
#include "services/api_config.h"

#include "engine/platform/settings.h"

namespace tuvari {

std::string ApiConfig::BaseUrl() { return Settings::Current().backendBaseUrl; }

std::string ApiConfig::GetFullApiUrl(std::string_view endpoint) { return BaseUrl() + std::string(endpoint); }

}  // namespace tuvari
