/*
 * Plays the game from launch to the home page or a shutdown notice and checks the scenes, kept
 * objects and shown panels on the way. Each test calls Launch and looks at the state there or
 * after stepping frames, through the fixture's recorded loads and the game's static instances.
 * Start-up sets App::loaded, the splash waits for it before Home is loaded, and the home page
 * wakes a little after that load. The parameterised suite takes the other path, where the home
 * page stays asleep.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "foundation/coroutine_runner.h"
#include "foundation/service_root.h"
#include "meta/home_page.h"
#include "meta/splash.h"
#include "meta/uni_navigation.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

// The positions of the given lines in the log, in log order (others left out).
std::vector<std::string> InLogOrder(const std::vector<std::string>& wanted) {
  std::vector<std::string> seen;
  // Walks the history, not the wanted list, so a line logged twice appears twice and one never
  // logged is absent; comparing the result with the expected list checks order, presence and
  // repeats at once.
  for (const LogMessage& line : Log::History())
    if (std::find(wanted.begin(), wanted.end(), line.message) != wanted.end()) seen.push_back(line.message);
  return seen;
}

TEST_F(SessionTest, LaunchReachesHomeAfterTheSplashWithTheHomeScreenTabBarAndCurrencies) {
  Launch();
  EXPECT_TRUE(App::loaded) << "the backend start-up ran in the first frames";
  EXPECT_EQ(engine.GetTime().targetFrameRate, Splash::kFrameRate);
  ASSERT_TRUE(ReachHome());
  // Must stop the test on failure, since loads[1] and loadTimes[1] are read below.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1], "Home");
  EXPECT_GE(loadTimes[1], 2.6) << "2.5 s of splash, then 0.1 s once loaded";
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetBuildIndex(), 1);

  EXPECT_EQ(InLogOrder({"Need to create user", "Done loading player: now load home"}),
            (std::vector<std::string>{"Need to create user", "Done loading player: now load home"}));
  UIController& ui = Ui();
  EXPECT_TRUE(Shown(ui._Navigation));
  EXPECT_TRUE(Shown(ui._Currencies));
  EXPECT_FALSE(Shown(ui._Shutdown));
  EXPECT_EQ(UniNavigation::Instance()->selectedIndex, 2);
  EXPECT_NE(engine.Find("PlayButton"), nullptr);
  EXPECT_EQ(engine.Find("SplashScreen"), nullptr) << "the splash went with the start-up scene";
  // Everything the game reaches without checks survived the load.
  for (const char* kept : {"App", "ServiceRoot", "Interface", "Ads", "Tasks", "Backend"})
    EXPECT_NE(engine.FindIncludingInactive(kept), nullptr) << kept;
  EXPECT_TRUE(Settle());
  EXPECT_TRUE(CrashReporter::Reports().empty());
}

TEST_F(SessionTest, TheStartUpObjectsWakeInOrderAndAreKeptAcrossLoads) {
  Launch();
  std::vector<std::string> kept;
  for (GameObject* root : engine.Scenes().GetPersistentScene().GetRootGameObjects()) kept.push_back(root->GetName());
  // Moved into the kept scene as they woke: App, the service root, the switchboard, adverts, the task queue first.
  EXPECT_EQ(kept, (std::vector<std::string>{"App", "ServiceRoot", "Interface", "Ads", "Tasks", "Backend", "EOS", "CloudCanvas"}));
  EXPECT_TRUE(App::inst);
  EXPECT_TRUE(Context::Instance);
  EXPECT_TRUE(UIController::inst);
  EXPECT_TRUE(CoroutineRunner::instance);
  Context& root = *Context::Instance;
  EXPECT_TRUE(root.GetSceneLoader() && root.GetConfigurableRoot() && root.GetEggRewardController() &&
              root.GetGameModeController());
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetName(), BuildOrder::kStartup);
  EXPECT_NE(engine.Find("SplashScreen"), nullptr);
}

TEST_F(SessionTest, TheInterfaceWakesOnlyWhenTheSplashHandsOver) {
  Launch();
  UIController& ui = Ui();
  EXPECT_TRUE(ui.HasAwoken());
  HomePage* home = HomePage::Instance();  // found lazily, inactive as it is
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->HasAwoken());
  EXPECT_FALSE(UniNavigation::Instance()->HasAwoken());
  // Stops on the first frame with Home active, before the hand-off delay has passed, so the next
  // check can catch the page still asleep.
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == "Home"; }));
  EXPECT_FALSE(home->HasAwoken()) << "0.05 s after the load";
  ASSERT_TRUE(ReachHome());
  EXPECT_TRUE(home->HasAwoken());
  // The small tolerance absorbs rounding in the summed frame times.
  EXPECT_GE(engine.GetTime().gameTime, loadTimes[1] + Splash::kHandOffSeconds - 1e-6);
}

TEST_F(SessionTest, WithoutLoadedTheSplashNeverLeaves) {
  // The backend never reports: the splash tests the flag every frame.
  Launch();
  // Launch has already run the start-up that sets the flag, so it is cleared by hand here. The 5 s
  // that follow are well past the 2.6 s at which Home could otherwise load.
  App::loaded = false;
  engine.StepSeconds(5);
  EXPECT_EQ(ActiveScene(), BuildOrder::kStartup);
  // Raising the flag again shows that the splash was still waiting and had not given up.
  App::loaded = true;
  EXPECT_TRUE(ReachHome());
}

struct ShutdownCase {
  const char* name;
  const char* messengerId;
  const char* remote;
  const char* message;
};

class ShutdownPathTest : public SessionTest, public ::testing::WithParamInterface<ShutdownCase> {};

TEST_P(ShutdownPathTest, OnlyTheShutdownNoticeShowsAndTheHomePageNeverStarts) {
  const ShutdownCase& c = GetParam();
  Settings settings = Settings::Defaults();
  settings.devMessengerUserId = c.messengerId;
  ResetGameState(settings);
  UseRemoteConfig(c.remote);
  Launch();
  // The lambda reads the static instance directly, which relies on Launch having woken the
  // controller.
  ASSERT_TRUE(StepUntil([] { return Shown(UIController::inst->_Shutdown); }));
  UIController& ui = Ui();
  EXPECT_FALSE(Shown(ui._Home));
  EXPECT_FALSE(Shown(ui._Navigation));
  EXPECT_FALSE(Shown(ui._Currencies));
  auto* text = engine.Find("ShutdownText")->GetComponent<Text>();
  EXPECT_EQ(text->GetText(), c.message);
  // Gives a delayed hand-off time to happen; checked at once, the page could be asleep merely
  // because it was too early.
  engine.StepSeconds(2);
  EXPECT_FALSE(HomePage::Instance()->HasAwoken()) << "no demo flight, no login count";
  EXPECT_EQ(engine.Find("PlayButton"), nullptr);
}

// The name field becomes the test's suffix, so each case needs a unique one made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Launch, ShutdownPathTest,
    ::testing::Values(ShutdownCase{"NoMessengerId", "", "{}", "Please join Telegram to login and play the game."},
                      ShutdownCase{"RemoteShutdown", "1000000001",
                                   R"({"is_shutdown": true, "shutdown_message": "BACK SOON"})", "BACK SOON"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tuvari::test
