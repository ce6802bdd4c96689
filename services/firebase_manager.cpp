/*
 * Copies remote configuration values into App's static fields and passes events on to the current
 * analytics service. Start launches a coroutine that waits, then calls OnRemoteConfigFetchedJS,
 * the handler that also serves the host's notice, so both paths read the values and schedule the
 * news.
 */
#include "services/firebase_manager.h"

#include <limits>

#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "player/app.h"
#include "services/service_hooks.h"

namespace tuvari {

void FirebaseManager::Start() { StartCoroutine(ReadWhenStarted()); }

Routine FirebaseManager::ReadWhenStarted() {
  co_await WaitForSeconds{kStartDelay};
  // Reads whatever the service holds at this moment; no fetch is started or awaited here.
  OnRemoteConfigFetchedJS("");
}

void FirebaseManager::OnRemoteConfigFetchedJS(const std::string& /*message*/) {
  InitializeRemoteConfigValues();
  // App::News is already updated when this fires. The lambda captures nothing, so it does not
  // depend on this component still being there.
  Tweens::DelayedCall(kNewsDelay, [] { ServiceHooks::LoadNews(); });
}

void FirebaseManager::InitializeRemoteConfigValues() {
  // A missing key leaves its field as it is: an App::OfflineBonus of 5 stays 5. A key that
  // disappears later therefore keeps its last remote value.
  App::News = GetConfigString("news", App::News);
  App::Earn = GetConfigString("earn", App::Earn);
  App::OfflineBonus = GetConfigInt("offline_bonus", App::OfflineBonus);
  App::OfflineAdBonus = GetConfigInt("offline_ad_bonus", App::OfflineAdBonus);
  App::EggMoneizationBonus = GetConfigInt("egg_moneization_bonus", App::EggMoneizationBonus);
  App::EnergyCostPerPlay = GetConfigInt("energy_cost_per_play", App::EnergyCostPerPlay);
  App::isShutdown = GetConfigBool("is_shutdown", App::isShutdown);
  App::shutdownMessage = GetConfigString("shutdown_message", App::shutdownMessage);
}

void FirebaseManager::LogEvent(const std::string& ev) { AnalyticsService::Current().LogEvent(ev, {}); }

void FirebaseManager::LogEventParams(const std::string& ev, const AnalyticsParams& paramsDict) {
  AnalyticsService::Current().LogEvent(ev, paramsDict);
}

std::string FirebaseManager::GetConfigString(const std::string& key, const std::string& defaultValue) const {
  return AnalyticsService::Current().GetString(key).value_or(defaultValue);
}

// A remote number outside the int range is no usable value: the default stands.
int FirebaseManager::GetConfigInt(const std::string& key, int defaultValue) const {
  const std::optional<long long> value = AnalyticsService::Current().GetInt(key);
  // The empty case is tested first, so *value is read only when present. With a 32-bit int,
  // 3000000000 exceeds 2147483647 and yields the default instead of a wrapped number.
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
    return defaultValue;
  return static_cast<int>(*value);
}

bool FirebaseManager::GetConfigBool(const std::string& key, bool defaultValue) const {
  return AnalyticsService::Current().GetBool(key).value_or(defaultValue);
}

void FirebaseManager::FetchRemoteConfig() { AnalyticsService::Current().FetchRemoteConfig(); }

bool FirebaseManager::CheckFirebaseInitialization() {
  Log::Info("Firebase initialization check (WebGL only).");
  return true;
}

}  // namespace tuvari
