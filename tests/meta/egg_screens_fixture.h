#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "foundation/coroutine_runner.h"
#include "foundation/service_root.h"
#include "meta/authored_configs.h"
#include "meta/configurable_root.h"
#include "meta/egg_reward_controller.h"
#include "meta/meta_services.h"
#include "player/game_tracker.h"
#include "player/stats.h"
#include "services/analytics_service.h"
#include "services/firebase_manager.h"
#include "services/local_analytics_service.h"
#include "tests/meta/shell_fixture.h"
#include "tests/support/recording_analytics.h"

namespace tuvari::test {

// The switchboard with a service root (configurations, after-run controller),
// the task queue, analytics that remember events and the currency bar's
// feather text; a profile with a tracker.
class EggScreensTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    analytics = testing::InstallRecordingAnalytics();
    // Gem spends are recorded and answered with `answer`, or held in `pending` while it is empty.
    MetaServices::gemSpender = [this](std::string key) {
      spends.push_back(key);
      pending = TaskCompletionSource<bool>();
      if (answer) pending.TrySetResult(*answer);
      return pending.GetTask();
    };
    engine.Build([&] {
      GameObject* root = engine.CreateObject("ServiceRoot");
      context = root->AddComponent<Context>();
      auto* configs = root->AddComponent<ConfigurableRoot>();
      configs->_eggRewardsConfig = AuthoredEggRewardsConfig();
      configs->_playerRankConfig = AuthoredPlayerRankConfig();
      context->_configurableRoot = configs;
      controller = root->AddComponent<EggRewardController>();
      context->_eggRewardController = controller;
      root->AddComponent<CoroutineRunner>();
      root->AddComponent<FirebaseManager>();
      ui->_FeatherText = CreateUiObject(engine, "FeatherText", ui->_Currencies.Get()).AddComponent<Text>();
    });
    PlayerProfile& profile = MakeProfile();
    profile._GameTracker = std::make_shared<GameTracker>();
    engine.Step();
  }
  void TearDown() override {
    AnalyticsService::Install(nullptr);
    ShellTest::TearDown();
  }

  std::vector<std::string> spends;
  std::optional<bool> answer = true;
  TaskCompletionSource<bool> pending;

  PlayerProfile& Profile() { return *App::m_PlayerProfile; }
  GameTracker& Tracker() { return *Profile()._GameTracker; }
  // The login streak as the tracker would hold it after `days` days in a row.
  void SetStreakDays(int days) {
    auto stat = std::make_shared<LoginStreakStat>();
    stat->Value = days;
    stat->LastPlayed = DateTime::Of(2024, 5, 1);
    Tracker().Stats[StatType::LoginStreak] = stat;
  }
  int EventCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events) n += e.name == name;
    return n;
  }

  LocalAnalyticsService* analytics = nullptr;
  Context* context = nullptr;
  EggRewardController* controller = nullptr;
};

}  // namespace tuvari::test
