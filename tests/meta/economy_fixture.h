#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "foundation/coroutine_runner.h"
#include "meta/meta_services.h"
#include "services/api_manager.h"
#include "services/firebase_manager.h"
#include "services/local_analytics_service.h"
#include "services/telegram_share.h"
#include "tests/meta/shell_fixture.h"
#include "tests/support/recording_analytics.h"

namespace tuvari::test {

// The switchboard with what the economy screens call: the task queue for
// statistics, analytics that remember events, the messenger share and a
// backend client that never starts (its object stays off), so prices and
// the gem balance are whatever a test gives it.
class EconomyTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    analytics = testing::InstallRecordingAnalytics();
    engine.Build([&] {
      engine.CreateObject("Tasks")->AddComponent<CoroutineRunner>();
      GameObject* backend = engine.CreateObject("Backend");
      backend->SetActive(false);
      api = backend->AddComponent<ApiManager>();
      backend->AddComponent<FirebaseManager>();
      backend->AddComponent<TelegramShare>();
    });
  }
  void TearDown() override {
    AnalyticsService::Install(nullptr);
    ShellTest::TearDown();
  }

  // The "economy_item" prices of the backend configuration.
  void SetPrices(const std::string& itemsJson) {
    api->configValues = Json::Parse(R"({"economy_item":)" + itemsJson + "}");
  }
  void SetGems(int gems) {
    api->userData = ApiManager::User{};
    api->userData->currency.gems = gems;
  }
  // The number parameter `key` of every event of that name, in order.
  std::vector<long long> EventNumbers(const std::string& name, const std::string& key) const {
    std::vector<long long> out;
    for (const auto& e : analytics->events) {
      if (e.name != name) continue;
      auto it = e.params.find(key);
      if (it != e.params.end() && std::holds_alternative<long long>(it->second))
        out.push_back(std::get<long long>(it->second));
    }
    return out;
  }
  // Gem spends answer spendAnswer at once and are kept in spentItems.
  void ScriptGemSpends() {
    MetaServices::gemSpender = [this](const std::string& item) {
      spentItems.push_back(item);
      return Task<bool>::FromResult(spendAnswer);
    };
  }
  static bool Saved() { return PlayerPrefs::HasKey(App::kProfileKey); }

  ApiManager* api = nullptr;
  LocalAnalyticsService* analytics = nullptr;
  std::vector<std::string> spentItems;
  bool spendAnswer = false;
};

}  // namespace tuvari::test
