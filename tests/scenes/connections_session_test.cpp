#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/menu_ai.h"
#include "meta/home_page.h"
#include "meta/offline_earnings_manager.h"
#include "services/api_manager.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

// One feather task published through the remote value "earn".
constexpr const char* kRemote =
    R"({"earn": "{\"earnItems\": [{\"int_id\": 4, \"id\": \"join-4\", \"title\": \"JOIN\", \"url\": \"https://t.example/join\", \"reward_amount\": 80, \"active\": true, \"reward\": \"feathers\"}]}"})";

// The meta screens from launch, seen through what they ask of each other: the
// referral tiers and the idle income, the earn page and the tab bar, the home
// drop-down and the views it opens, the upgrade ladder and the demo flight.
class ConnectionsSessionTest : public SessionTest {
 protected:
  void Start(const std::string& remote = "{}") {
    ASSERT_TRUE(LaunchHome(remote));
  }
  std::string TextOf(const char* name) {
    GameObject* object = engine.FindIncludingInactive(name);
    return object ? object->GetComponent<Text>()->GetText() : "<none>";
  }
  bool EarnBadgeShown() {
    Transform* badge = engine.Find("EarnTab")->GetTransform().Find("Notification");
    return badge && badge->GetGameObject().ActiveInHierarchy();
  }
};

TEST_F(ConnectionsSessionTest, AReferralTierMultipliesTheHomeRateTheIdleIncomeAndTheOfflineEarnings) {
  StoreReturningPlayer(500, 12);
  Start();
  const double shownAt = engine.GetTime().gameTime;
  EXPECT_EQ(TextOf("FeatherAmount"), "12.000 <sprite=0> / MIN");

  ReceiveUser({}, 3);  // the second tier: x3
  EXPECT_EQ(TextOf("FeatherAmount"), "36.000 <sprite=0> / MIN") << "the home screen hears the same record";
  EXPECT_EQ(TextOf("InviteBonusText"), "3X IDLE EARNINGS INCREASE");

  ServerClock::server_time_utc = DateTime::Of(2024, 5, 1, 12);
  Profile()._LastLoginTime = ServerClock::server_time_utc - TimeSpan::FromMinutes(10);
  EXPECT_FLOAT_EQ(OfflineEarningsManager::Instance()->CalculateOfflineEarnings(), 360);

  engine.StepSeconds(shownAt + 60.5 - engine.GetTime().gameTime);
  EXPECT_FLOAT_EQ(Profile()._Feathers, 536);
  EXPECT_EQ(TextOf("FeatherText"), "536");
}

TEST_F(ConnectionsSessionTest, TheEarnTabCarriesTheEarnPagesBadgeAndItsStreakRowOpensThePanel) {
  Start(kRemote);
  ASSERT_NE(engine.FindIncludingInactive("EarnTask4"), nullptr) << "listed with the home screen, before the tab opens";
  UnlockEarnTab();
  EXPECT_TRUE(EarnBadgeShown()) << "the social rows are still open";

  ASSERT_TRUE(Click("EarnTab"));
  ASSERT_TRUE(Click("EarnTutorialDoneButton"));
  ASSERT_TRUE(Click("LoginStreakButton"));
  EXPECT_TRUE(ObjectShown("LoginStreak"));
  ASSERT_TRUE(Click("LoginStreakCloseButton"));
  EXPECT_FALSE(ObjectShown("LoginStreak"));

  // Every social row and the listed task done: no badge the next time the bar shows.
  Profile()._FollowX = Profile()._FollowTG = Profile()._FollowYT = Profile()._WalletConnected = true;
  ASSERT_TRUE(Click("EarnTask4"));
  ASSERT_TRUE(StepUntil([this] { return Shown(Ui()._Navigation); }, 10));
  UnlockEarnTab();
  EXPECT_FALSE(EarnBadgeShown());
}

TEST_F(ConnectionsSessionTest, TheDropDownOpensTheLadderAndTheNewsInPlaceOfTheHomeScreenAndTheDemoHearsTheUpgrade) {
  StoreReturningPlayer(0, 0);
  Start();
  ASSERT_TRUE(ObjectShown("HomeMain"));
  MenuAI* bird = engine.FindObjectOfType<MenuAI>();
  ASSERT_NE(bird, nullptr);
  // A stopped demo: the first upgrade starts it again.
  bird->GetGameObject().SetActive(false);
  bird->_Rigidbody->SetBodyType(RigidbodyType2D::Kinematic);

  ASSERT_TRUE(Click("UpgradeButton"));
  EXPECT_TRUE(ObjectShown("UpgradeScreen"));
  EXPECT_FALSE(ObjectShown("HomeMain"));
  EXPECT_TRUE(Shown(Ui()._Navigation));
  ASSERT_TRUE(Click("UpgradeStep0"));
  engine.StepSeconds(0.1);
  EXPECT_TRUE(bird->GetGameObject().ActiveSelf());
  EXPECT_EQ(bird->_Rigidbody->GetBodyType(), RigidbodyType2D::Dynamic);
  ASSERT_TRUE(Click("UpgradeCloseButton"));
  EXPECT_FALSE(ObjectShown("UpgradeScreen"));
  EXPECT_TRUE(ObjectShown("PlayButton")) << "the home screen comes back";
  EXPECT_EQ(TextOf("FeatherAmount"), "1.000 <sprite=0> / MIN") << "the ladder rewrote the rate line";

  // A tab change keeps the open view for the return.
  ASSERT_TRUE(Click("NewsButton"));
  EXPECT_TRUE(ObjectShown("NewsPage"));
  EXPECT_FALSE(ObjectShown("HomeMain"));
  ASSERT_TRUE(Click("NestTab"));
  EXPECT_FALSE(ObjectShown("NewsPage"));
  ASSERT_TRUE(Click("HomeTab"));
  EXPECT_TRUE(ObjectShown("NewsPage"));
  ASSERT_TRUE(Click("NewsCloseButton"));
  EXPECT_TRUE(ObjectShown("HomeMain"));

  // Folded, the panel's buttons take no presses.
  ASSERT_TRUE(Click("DropDownButton"));
  engine.StepSeconds(0.4);
  EXPECT_FALSE(engine.Find("UpgradeButton")->GetComponent<Button>()->interactable);
  Click("UpgradeButton");
  EXPECT_FALSE(ObjectShown("UpgradeScreen"));
  EXPECT_LT(engine.GetTime().gameTime, 20);
}

}  // namespace
}  // namespace tuvari::test
