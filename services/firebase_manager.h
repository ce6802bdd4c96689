#pragma once
#include <string>

#include "engine/core/routine.h"
#include "foundation/singleton_component.h"
#include "services/analytics_service.h"

namespace tuvari {

// The one door to the analytics and remote-configuration service. 0.25 s of
// game time after it starts it copies the remote values into App's statics,
// and 0.25 s later (real time) has the news list built. On this build the
// events are dropped and every read answers its default.
class FirebaseManager : public SingletonComponent<FirebaseManager> {
 public:
  static constexpr float kStartDelay = 0.25f;  // game seconds
  static constexpr float kNewsDelay = 0.25f;   // real seconds

  void LogEvent(const std::string& ev);
  void LogEventParams(const std::string& ev, const AnalyticsParams& paramsDict);
  std::string GetConfigString(const std::string& key, const std::string& defaultValue) const;
  int GetConfigInt(const std::string& key, int defaultValue) const;
  bool GetConfigBool(const std::string& key, bool defaultValue) const;
  void FetchRemoteConfig();
  bool CheckFirebaseInitialization();
  // Copies the eight remote values into App's statics, each with its current value as the default.
  void InitializeRemoteConfigValues();
  // The host's notice that the remote configuration has been fetched; the message is not used.
  void OnRemoteConfigFetchedJS(const std::string& message);

 protected:
  void Start() override;

 private:
  Routine ReadWhenStarted();
};

}  // namespace tuvari
