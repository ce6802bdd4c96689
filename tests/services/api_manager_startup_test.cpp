/*
 * Runs the start of the backend client in scenes without a backend and checks the profile, the log
 * and the crash reports afterwards. The start happens in the first engine step, so a test arranges
 * its objects and the profile before that step. Whether the start succeeds or throws, App::loaded
 * has to be set at its end, or the splash would not go on. Further tests cover the messenger
 * identity, the partner events and the server clock, partly without any step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "services/api_key_fetcher.h"
#include "services/api_manager.h"
#include "services/vendor.h"
#include "services_fixture.h"

namespace tuvari {
namespace {

// The order in which the given lines appear in the log (others left out).
std::vector<std::string> InLogOrder(const std::vector<std::string>& wanted) {
  // Walks the log and not the wanted list, so the result has the order of logging, a line logged
  // twice appears twice, and one never logged is missing.
  std::vector<std::string> seen;
  for (const LogMessage& line : Log::History())
    if (std::ranges::find(wanted, line.message) != wanted.end()) seen.push_back(line.message);
  return seen;
}

class ApiManagerStartUpTest : public testing::ServicesTest {
 protected:
  // The start-up scene's backend objects: the root with the save, the key
  // source, the messenger identity and the client.
  ApiManager* BuildStartUpScene(bool withVendor = true) {
    // Dropped so that the profile used in the start is the one the App component brings, not one
    // left by the fixture.
    App::m_PlayerProfile.reset();
    ApiManager* api = nullptr;
    engine.Build([&] {
      engine.CreateObject("App")->AddComponent<App>();
      GameObject* services = engine.CreateObject("Services");
      services->AddComponent<APIKeyFetcher>();
      // Left out on request: the client then finds no identity source and its start throws.
      if (withVendor) services->AddComponent<Vendor>();
      api = services->AddComponent<ApiManager>();
    });
    return api;
  }
};

TEST_F(ApiManagerStartUpTest, ARunWithoutBackendCreatesTheUserAndSetsLoadedWhileStarting) {
  ApiManager* api = BuildStartUpScene();
  int raised = 0;
  api->gotUserData.Add([&] { ++raised; });
  EXPECT_FALSE(App::loaded);

  engine.Step();
  EXPECT_TRUE(App::loaded) << "set inside the client's start";
  // Three lines are asked for and two come back, which proves both their order and that the
  // complaint about a missing user was never logged.
  EXPECT_EQ(InLogOrder({"Need to create user", "Done loading player: now load home", "No user was created or fetched, big issue."}),
            (std::vector<std::string>{"Need to create user", "Done loading player: now load home"}));
  EXPECT_TRUE(CrashReporter::Reports().empty());

  const Settings& settings = Settings::Current();
  EXPECT_EQ(Profile()._tgID, settings.devMessengerUserId);
  EXPECT_EQ(Profile()._TGHandle, settings.devMessengerUserName);
  EXPECT_EQ(Profile()._tg_init_str, settings.devMessengerInitData);
  // The identity has to reach the profile, as checked above, but must not appear in the log, and
  // neither may the device id.
  EXPECT_TRUE(testing::LogNeverShows(settings.devMessengerUserId));
  EXPECT_TRUE(testing::LogNeverShows(settings.devMessengerUserName));
  EXPECT_TRUE(testing::LogNeverShows(Profile()._DeviceID));

  // Without a backend the getters give empty results and do not fail; callers must be ready for
  // the null list of referrers.
  EXPECT_FALSE(api->GetUserData().has_value());
  EXPECT_EQ(api->GetReferralLink(), "");
  EXPECT_EQ(api->GetReferredUserCount(), 0);
  EXPECT_EQ(api->GetReferrers(), nullptr);
  engine.StepFrames(5);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(api->firstCheck);
}

TEST_F(ApiManagerStartUpTest, AStartUpStepThatThrowsIsReportedAndLoadedIsStillSet) {
  BuildStartUpScene(false);
  engine.Step();
  EXPECT_TRUE(App::loaded) << "the splash must not wait for ever";
  EXPECT_TRUE(testing::Logged(LogType::Error, "Start-up failed: There is no messenger identity source."));
  ASSERT_EQ(CrashReporter::Reports().size(), 1u);
  EXPECT_EQ(CrashReporter::Reports()[0].level, CrashLevel::Fatal);
  // The line about creating the user is absent because the identity step comes earlier and its
  // exception skips the rest; the closing line is still written.
  EXPECT_EQ(InLogOrder({"Need to create user", "Done loading player: now load home"}),
            std::vector<std::string>{"Done loading player: now load home"});
}

TEST_F(ApiManagerStartUpTest, AMissingProfileFailsTheCreationAndIsReported) {
  ApiManager* api = engine.CreateObject("Services")->AddComponent<ApiManager>();
  engine.CreateObject("Vendor")->AddComponent<Vendor>();
  // There is no App object here to make a new profile, and the Vendor is present, so the start
  // gets past the missing identity source and fails on the profile.
  App::m_PlayerProfile.reset();
  (void)api;
  engine.Step();
  EXPECT_TRUE(App::loaded);
  EXPECT_TRUE(testing::Logged(LogType::Error, "Start-up failed: There is no player profile."));
  EXPECT_EQ(CrashReporter::Reports().size(), 1u);
}

TEST_F(ApiManagerStartUpTest, VendorTakesTheDevelopmentIdentityFromTheSettings) {
  Settings settings = Settings::Current();
  settings.devMessengerUserId = "42";
  settings.devMessengerUserName = "someone";
  // Percent-decoded, the value of user is {"id":42}, from which GetIDFromWebAppData takes the "42"
  // expected below.
  settings.devMessengerInitData = "user=%7B%22id%22%3A42%7D";
  Settings::Install(settings);
  engine.CreateObject("Vendor")->AddComponent<Vendor>()->GetVendor();
  EXPECT_EQ(Profile()._tgID, "42");
  EXPECT_EQ(Profile()._TGHandle, "someone");
  EXPECT_EQ(Profile()._tg_init_str, "user=%7B%22id%22%3A42%7D");
  EXPECT_EQ(Vendor::GetIDFromWebAppData(Profile()._tg_init_str), "42");
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(ApiManagerStartUpTest, PartnerEventsOfThePlayerLayerReachTheClient) {
  engine.CreateObject("Services")->AddComponent<ApiManager>();
  Profile()._Vendor = "notcoin";
  // Goes through the static hook, not the client's own pointer, and no step is made: the client
  // must have attached itself when it was created. The batch takes the name of the task type, not
  // the task id.
  PlayerHooks::SendPartnerEvent(Enums::GameTaskType::OpenAnEgg, "task-open-egg");
  EXPECT_EQ(Profile()._TaskBatch, std::vector<std::string>{"OpenAnEgg"});
}

TEST_F(ApiManagerStartUpTest, TheServerClockIsThePlayersAndStaysUnset) {
  ApiManager* api = engine.CreateObject("Services")->AddComponent<ApiManager>();
  EXPECT_EQ(api->GetServerTime(), DateTime::MinValue());
  ServerClock::server_time_utc = DateTime::Of(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(api->GetServerTime(), ServerClock::server_time_utc);
  // Equal addresses show one shared clock under two names; with a copy, a time set on one side
  // would not be seen on the other.
  EXPECT_EQ(&ApiManager::server_time_utc, &ServerClock::server_time_utc);
}

}  // namespace
}  // namespace tuvari
