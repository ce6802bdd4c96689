/*
 * Walks the earn page by clicks from a launched home screen and compares the balance, the visible
 * screens and the stored profile after each step. The fixture launches with one remote feather
 * task and unlocks the earn tab, so every test begins at the tab bar. Within a test the balance is
 * a running total, so a later figure holds only if the earlier rewards were paid in the same
 * order.
 */
#include <gtest/gtest.h>

#include "engine/platform/system_browser.h"
#include "engine/ui/text.h"
#include "meta/earn_page.h"
#include "tests/meta/stored_profile.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

// The operators publish one feather task through the remote value "earn".
constexpr const char* kRemote = R"({"earn": "{\"earnItems\": [{\"int_id\": 9, \"id\": \"join-9\", \"title\": \"JOIN\", \"url\": \"https://t.example/join\", \"reward_amount\": 120, \"active\": true, \"reward\": \"feathers\"}]}"})";

class EarnSessionTest : public SessionTest {
 protected:
  // The link record is static and outlives a test, so it is emptied before launch and again in
  // teardown. A failed launch is fatal here, and the test body is then skipped.
  void SetUp() override {
    SystemBrowser::ClearRecorded();
    ASSERT_TRUE(LaunchHome(kRemote));
    UnlockEarnTab();
  }
  void TearDown() override { SystemBrowser::ClearRecorded(); }

  bool TabBarShown() { return Shown(Ui()._Navigation); }
  float Feathers() { return App::m_PlayerProfile->_Feathers; }
  std::string FeatherText() { return Ui()._FeatherText->GetText(); }
  // Waits for both signs of a finished payout: the tab bar is back and the page's pending list is
  // empty. The bar is tested first, so the page is looked up only once the bar shows.
  bool RewardsSettle() {
    return StepUntil([this] { return TabBarShown() && engine.FindObjectOfType<EarnPage>()->pending.empty(); });
  }
};

TEST_F(EarnSessionTest, TheEarnTabFromLaunchPaysTheGiftAFollowAndAListedTask) {
  ASSERT_TRUE(Click("EarnTab"));
  EXPECT_TRUE(engine.Find("EarnTutorial")) << "first visit";
  EXPECT_FALSE(TabBarShown());
  ASSERT_TRUE(Click("EarnTutorialDoneButton"));
  EXPECT_TRUE(TabBarShown());
  ASSERT_TRUE(engine.Find("EarnBody"));
  ASSERT_TRUE(engine.Find("EarnTask9")) << "the remote task is listed";

  ASSERT_TRUE(Click("EarnDailyButton"));
  EXPECT_EQ(Feathers(), 250);
  engine.StepSeconds(1.7);
  // The balance moves at once, while its label is read only after 1.7 s.
  EXPECT_EQ(FeatherText(), "250");
  EXPECT_TRUE(engine.Find("DailyTimerText")) << "the countdown replaces the reward";

  ASSERT_TRUE(Click("FollowXButton"));
  EXPECT_FALSE(TabBarShown());
  ASSERT_TRUE(RewardsSettle());
  // 250 from the gift plus 500 for the follow.
  EXPECT_EQ(Feathers(), 750);

  ASSERT_TRUE(Click("EarnTask9"));
  ASSERT_TRUE(RewardsSettle());
  // 750 plus the 120 set as reward_amount in the remote task.
  EXPECT_EQ(Feathers(), 870);
  // The whole list is compared, so an extra link or a swapped order fails too.
  EXPECT_EQ(SystemBrowser::Recorded(), (std::vector<std::string>{"https://x.com/TuvariBird", "https://t.example/join"}));

  ASSERT_TRUE(Click("HomeTab"));
  EXPECT_FALSE(engine.Find("EarnScreen"));
  // Storage is read only after focus is lost, the point by which the progress must have been
  // saved.
  engine.SendApplicationFocus(false);
  EXPECT_EQ(StoredProfileMember("_TasksCompleted"), JsonValue::array({"join-9"}));
  EXPECT_EQ(StoredProfileMember("_FollowX"), JsonValue(true));
  EXPECT_EQ(StoredProfileMember("_CollectedDaily"), JsonValue(true));
  EXPECT_EQ(StoredProfileMember("_EarnTut"), JsonValue(true));
  EXPECT_LT(engine.GetTime().gameTime, 40);
}

TEST_F(EarnSessionTest, TheDailyShareSharesAndPays) {
  // With the tutorial marked as done, the next click reaches the page itself.
  App::m_PlayerProfile->_EarnTut = true;
  ASSERT_TRUE(Click("EarnTab"));
  ASSERT_TRUE(Click("EarnShareButton"));
  EXPECT_TRUE(Logged("Telegram sharing: Message: "));
  engine.StepSeconds(0.6);
  EXPECT_EQ(Feathers(), 1000);
  EXPECT_TRUE(EventLogged("earn_daily_share"));
}

TEST_F(EarnSessionTest, TheAirdropPanelClosesBackToTheEarnPage) {
  App::m_PlayerProfile->_EarnTut = true;
  ASSERT_TRUE(Click("EarnTab"));
  ASSERT_TRUE(Click("WalletButton"));
  EXPECT_TRUE(Shown(Ui()._Airdrop));
  EXPECT_FALSE(engine.Find("EarnScreen"));
  ASSERT_TRUE(Click("AirdropCloseButton"));
  EXPECT_FALSE(Shown(Ui()._Airdrop));
  EXPECT_TRUE(engine.Find("EarnBody")) << "the page comes back";
  EXPECT_TRUE(TabBarShown());
  ASSERT_TRUE(Click("WalletButton")) << "and opens the panel again";
  EXPECT_TRUE(Shown(Ui()._Airdrop));
}

}  // namespace
}  // namespace tuvari::test
