/*
 * Presses the tool buttons with a backend client in place and checks which task names land in the
 * profile's batch and how the login streak follows the server clock. The fixture builds the
 * runner, key fetcher, client and tools, steps the engine, then sets the vendor and clears the
 * log. The cases read their results from the shared profile, the stored preferences and the log,
 * since the buttons return nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/coroutine_runner.h"
#include "player/game_tracker.h"
#include "player/player_hooks.h"
#include "services/api_key_fetcher.h"
#include "services/api_manager.h"
#include "services/notcoin_tools.h"
#include "services_fixture.h"

namespace tuvari {
namespace {

using Names = std::vector<std::string>;

// The backend client, the task queue and a player the partner platform
// referred, so every report lands in the profile's task batch.
class NotcoinToolsTest : public testing::ServicesTest {
 protected:
  NotcoinToolsTest() {
    engine.CreateObject("Runner")->AddComponent<CoroutineRunner>();
    GameObject* services = engine.CreateObject("Services");
    services->AddComponent<APIKeyFetcher>();
    services->AddComponent<ApiManager>();
    tools = engine.CreateObject("Tools")->AddComponent<notcoin>();
    // These frames come before the vendor is set and the log cleared, so lines written during
    // start-up can't fail the case that expects an empty history.
    engine.StepFrames(3);
    Profile()._Vendor = "notcoin";
    Log::ClearHistory();
  }
  int Streak() { return Profile()._GameTracker->GetStatValue(StatType::LoginStreak); }

  notcoin* tools = nullptr;
};

TEST_F(NotcoinToolsTest, EachButtonReportsItsTasksInOrder) {
  struct Case {
    void (*button)(notcoin&);
    Names tasks;
  } cases[] = {
      {[](notcoin& n) { n.DoTest(); }, {"OpenAnEgg"}},
      {[](notcoin& n) { n.DoTest1(); }, {"CrossFinishLine"}},
      {[](notcoin& n) { n.DoTest2(); }, {"ConnectWallet"}},
      {[](notcoin& n) { n.DoTest3(); }, {"Play14DaysInARow"}},
      {[](notcoin& n) { n.DoTest4(); }, {"Play30DaysInARow"}},
      {[](notcoin& n) { n.DoTest5(); }, {"Play3DaysInARow"}},
      {[](notcoin& n) { n.DoTest6(); },
       {"Play7DaysInARow", "RefillYourEnergyBar", "CompleteDailyShareTask", "FirstGamePlayedEachDay",
        "FullyUpgradeBird1", "FullyUpgradeBird2"}},
  };
  // The batch is compared whole, so it is emptied before each button. No frame is stepped between
  // the press and the check: a task added a frame later would fail.
  for (const Case& c : cases) {
    Profile()._TaskBatch.clear();
    c.button(*tools);
    EXPECT_EQ(Profile()._TaskBatch, c.tasks) << "started within the call";
  }
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(NotcoinToolsTest, WithoutTheBackendClientTheButtonsDoNothing) {
  engine.Destroy(&ApiManager::Instance()->GetGameObject());
  // Destroy takes effect with the engine's step, so the buttons are pressed only after it.
  engine.Step();
  tools->DoTest6();
  tools->UpdateData();
  EXPECT_TRUE(Profile()._TaskBatch.empty());
}

TEST_F(NotcoinToolsTest, UpdateDataStartsTheRegistrationWithoutWaiting) {
  tools->UpdateData();
  // The registration is started and not awaited; these frames give it time to log an error if it
  // fails.
  engine.StepFrames(3);
  for (const LogMessage& line : Log::History()) EXPECT_NE(line.type, LogType::Error) << line.message;
}

TEST_F(NotcoinToolsTest, PromoteDayStepsTheStreakAtMostOncePerServerDay) {
  // With the key deleted first, finding it again proves that this call saved the profile, even
  // though the streak stayed at 0.
  PlayerPrefs::DeleteKey(App::kProfileKey);
  tools->PromoteDay();
  engine.StepFrames(3);
  EXPECT_EQ(Streak(), 0) << "no server clock";
  EXPECT_TRUE(PlayerPrefs::HasKey(App::kProfileKey)) << "the stat's save still ran";

  ServerClock::server_time_utc = DateTime::Of(2024, 5, 1, 9, 0, 0);
  tools->PromoteDay();
  // The second press on 1 May adds nothing, so the streak goes from 0 to 1. The press on 2 May
  // brings it to 2.
  tools->PromoteDay();
  engine.StepFrames(3);
  EXPECT_EQ(Streak(), 1);
  ServerClock::server_time_utc = DateTime::Of(2024, 5, 2, 9, 0, 0);
  tools->PromoteDay();
  engine.StepFrames(3);
  EXPECT_EQ(Streak(), 2);
}

}  // namespace
}  // namespace tuvari
