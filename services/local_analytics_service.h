#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json.h"
#include "services/analytics_service.h"

namespace tuvari {

// The analytics service of the desktop build: events are dropped unless
// recording is switched on (tests), and configuration values come only from
// a local override document (a JSON object of key -> value), empty by default.
class LocalAnalyticsService : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    AnalyticsParams params;
  };

  bool recordEvents = false;
  std::vector<Event> events;
  int fetchRequests = 0;

  // Replaces the overrides with a JSON object; false (overrides emptied) when the text is no object.
  bool LoadOverrides(std::string_view jsonObject);

  void LogEvent(const std::string& name, const AnalyticsParams& params) override;
  std::optional<std::string> GetString(const std::string& key) const override;
  std::optional<long long> GetInt(const std::string& key) const override;
  std::optional<bool> GetBool(const std::string& key) const override;
  void FetchRemoteConfig() override { ++fetchRequests; }

 private:
  JsonValue overrides_ = JsonValue::object();
};

}  // namespace tuvari
