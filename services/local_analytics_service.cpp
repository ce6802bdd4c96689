/*
 * Answers configuration reads from a JSON object in memory and appends events to a list while
 * recording is on.
 */
#include "services/local_analytics_service.h"

namespace tuvari {

bool LocalAnalyticsService::LoadOverrides(std::string_view jsonObject) {
  std::optional<JsonValue> parsed = Json::Parse(jsonObject);
  // Valid JSON is not enough: [1,2] parses but is no object, so it gives false.
  const bool ok = parsed && parsed->is_object();
  // Values of an earlier load never survive, and overrides_ stays an object for the getters even
  // after a failed load.
  overrides_ = ok ? std::move(*parsed) : JsonValue::object();
  return ok;
}

void LocalAnalyticsService::LogEvent(const std::string& name, const AnalyticsParams& params) {
  if (recordEvents) events.push_back(Event{name, params});
}

std::optional<std::string> LocalAnalyticsService::GetString(const std::string& key) const {
  return Json::GetString(overrides_, key);
}

std::optional<long long> LocalAnalyticsService::GetInt(const std::string& key) const {
  return Json::GetInt64(overrides_, key);
}

std::optional<bool> LocalAnalyticsService::GetBool(const std::string& key) const {
  return Json::GetBool(overrides_, key);
}

}  // namespace tuvari
