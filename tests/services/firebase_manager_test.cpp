/*
 * Checks how remote configuration reaches the App statics and when the news is built, using a
 * local analytics service and a stepped engine clock. The component waits a quarter of a second,
 * copies the values, then waits another quarter before it calls the loadNews hook. The fixture's
 * hook counts those calls and keeps the news text it saw, which shows that copying came first. The
 * last test covers event logging and the fallback once the installed service is removed.
 */
#include "services/firebase_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "services/local_analytics_service.h"
#include "services_fixture.h"

namespace tuvari {
namespace {

class FirebaseManagerTest : public testing::ServicesTest {
 protected:
  FirebaseManagerTest() {
    auto owned = std::make_unique<LocalAnalyticsService>();
    // Kept before ownership moves to AnalyticsService, so tests can still reach the service; it is
    // valid only while that service stays installed.
    analytics = owned.get();
    AnalyticsService::Install(std::move(owned));
    // Reads App::News at the moment of the call, not at the end of the test, so a build that ran
    // ahead of the copy would show the old text. The hook captures the fixture and must not run
    // after it is gone.
    ServiceHooks::loadNews = [this] {
      ++newsBuilds;
      newsSeen = App::News;
    };
  }

  LocalAnalyticsService* analytics = nullptr;
  int newsBuilds = 0;
  std::string newsSeen = "unset";
};

TEST_F(FirebaseManagerTest, WithoutRemoteValuesTheStaticsKeepTheirDefaults) {
  engine.CreateObject("Firebase")->AddComponent<FirebaseManager>();
  // One second covers both quarter-second waits, so the news build has happened by the checks
  // below.
  engine.StepSeconds(1);
  EXPECT_EQ(App::News, "");
  EXPECT_EQ(App::Earn, "");
  EXPECT_FALSE(App::isShutdown);
  EXPECT_EQ(App::shutdownMessage, "Please join Telegram to login and play the game.");
  EXPECT_EQ(App::OfflineBonus, 1000);
  EXPECT_EQ(App::OfflineAdBonus, 250);
  EXPECT_EQ(App::EggMoneizationBonus, 2);
  EXPECT_EQ(App::EnergyCostPerPlay, 10);
  EXPECT_EQ(newsBuilds, 1) << "built even when the news text is empty";
}

TEST_F(FirebaseManagerTest, RemoteValuesAreCopiedAtAQuarterSecondAndNewsFollowsAQuarterSecondLater) {
  ASSERT_TRUE(analytics->LoadOverrides(
      R"({"news":"[1]","earn":"[2]","offline_bonus":1500,"offline_ad_bonus":300,"egg_moneization_bonus":3,)"
      R"("energy_cost_per_play":12,"is_shutdown":true,"shutdown_message":"BACK SOON"})"));
  engine.CreateObject("Firebase")->AddComponent<FirebaseManager>();
  // At 0.2 s the copy is not yet due; at 0.3 s it has been made while the news is still pending;
  // at 0.6 s both waits are over.
  engine.StepSeconds(0.2);
  EXPECT_EQ(App::OfflineBonus, 1000);
  engine.StepSeconds(0.1);
  EXPECT_EQ(App::News, "[1]");
  EXPECT_EQ(App::Earn, "[2]");
  EXPECT_EQ(App::OfflineBonus, 1500);
  EXPECT_EQ(App::OfflineAdBonus, 300);
  EXPECT_EQ(App::EggMoneizationBonus, 3);
  EXPECT_EQ(App::EnergyCostPerPlay, 12);
  EXPECT_TRUE(App::isShutdown);
  EXPECT_EQ(App::shutdownMessage, "BACK SOON");
  EXPECT_EQ(newsBuilds, 0);
  engine.StepSeconds(0.3);
  EXPECT_EQ(newsBuilds, 1);
  EXPECT_EQ(newsSeen, "[1]");
  engine.StepSeconds(2);
  EXPECT_EQ(newsBuilds, 1) << "once";
}

TEST_F(FirebaseManagerTest, ValuesOfTheWrongTypeKeepTheDefault) {
  // The text is valid JSON, so loading succeeds and the mismatches show only when values are read:
  // text for a number, a number for a flag, a number for text, and 1e12, which is beyond a 32-bit
  // integer.
  ASSERT_TRUE(analytics->LoadOverrides(R"({"offline_bonus":"many","is_shutdown":1,"news":5,"energy_cost_per_play":1e12})"));
  engine.CreateObject("Firebase")->AddComponent<FirebaseManager>();
  engine.StepSeconds(1);
  EXPECT_EQ(App::OfflineBonus, 1000);
  EXPECT_FALSE(App::isShutdown);
  EXPECT_EQ(App::News, "");
  EXPECT_EQ(App::EnergyCostPerPlay, 10);
}

TEST_F(FirebaseManagerTest, AStoppedGameClockHoldsTheStartWaitButNotTheNewsDelay) {
  engine.CreateObject("Firebase")->AddComponent<FirebaseManager>();
  // Starts the component before the clock stops, so the two seconds that follow fall into its
  // start wait.
  engine.Step();
  Time::SetTimeScale(0);
  engine.StepSeconds(2);
  EXPECT_EQ(newsBuilds, 0);
  Time::SetTimeScale(1);
  // Enough game time to finish the 0.25 s wait and begin the news delay. The clock is stopped
  // again before that delay is over, so only real time can complete it.
  engine.StepSeconds(0.3);
  Time::SetTimeScale(0);
  engine.StepSeconds(0.3);
  EXPECT_EQ(newsBuilds, 1) << "the news delay runs on real time";
}

TEST_F(FirebaseManagerTest, EventsAreDroppedOnTheDesktopAndRecordedInTests) {
  FirebaseManager* firebase = engine.CreateObject("Firebase")->AddComponent<FirebaseManager>();
  firebase->LogEvent("earn_daily_gift");
  EXPECT_TRUE(analytics->events.empty());
  analytics->recordEvents = true;
  firebase->LogEvent("screen_invite");
  firebase->LogEventParams("og_mode_rank_inc", {{"new_rank", std::string("Silver5")}});
  firebase->LogEventParams("idle_bird_upgraded", {{"index", 6LL}});
  // Three, not four: the event sent before recording was switched on is dropped, not kept for
  // later.
  ASSERT_EQ(analytics->events.size(), 3u);
  EXPECT_EQ(analytics->events[0].name, "screen_invite");
  EXPECT_TRUE(analytics->events[0].params.empty());
  // std::get throws if the variant holds another type, so these lines also fix how text and whole
  // numbers are stored.
  EXPECT_EQ(std::get<std::string>(analytics->events[1].params.at("new_rank")), "Silver5");
  EXPECT_EQ(std::get<long long>(analytics->events[2].params.at("index")), 6);
  EXPECT_TRUE(Log::History().empty());

  // Releases the service that analytics points to, so from here on only the component is used. Its
  // lookup returns the caller's fallback of 77.
  AnalyticsService::Install(nullptr);
  firebase->LogEvent("earn_follow_x");  // the built-in service drops it
  EXPECT_EQ(firebase->GetConfigInt("offline_bonus", 77), 77);
  EXPECT_TRUE(firebase->CheckFirebaseInitialization());
  EXPECT_TRUE(testing::Logged(LogType::Info, "Firebase initialization check (WebGL only)."));
}

}  // namespace
}  // namespace tuvari
