#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tuvari {

// A parameter value of an analytics event.
using AnalyticsValue = std::variant<std::string, long long, double, bool>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

// An analytics and remote-configuration service: named events with
// parameters and typed configuration values.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
  // The remote value of the key, or nothing when the service has none of that type.
  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
  virtual std::optional<long long> GetInt(const std::string& key) const = 0;
  virtual std::optional<bool> GetBool(const std::string& key) const = 0;
  virtual void FetchRemoteConfig() = 0;

  // The service the game uses; one that drops events and has no values until another is installed.
  static AnalyticsService& Current();
  static void Install(std::unique_ptr<AnalyticsService> service);
};

}  // namespace tuvari
