/*
 * Plays the two idle-income features from the home screen: the upgrade ladder, whose steps are
 * claimed in order, and the offline popup, which pays for time away. Both work on the shared
 * profile, so the tests click through the screens and then read position, rate and balance from
 * it. The popup also needs a server time, which its test sets by hand.
 */
#include <gtest/gtest.h>

#include <variant>

#include "meta/offline_earnings.h"
#include "meta/offline_earnings_manager.h"
#include "meta/upgrade_manager.h"
#include "player/player_hooks.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

class EconomySessionTest : public SessionTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LaunchHome());
  }
  // True once an upgrade event with this step index was recorded. The get_if test comes before
  // std::get because the parameter is a variant: an index held as another type is passed over
  // instead of throwing.
  bool UpgradeLogged(long long index) const {
    for (const auto& e : analytics->events) {
      auto it = e.params.find("index");
      if (e.name == UpgradeManager::kUpgradeEvent && it != e.params.end() &&
          std::get_if<long long>(&it->second) && std::get<long long>(it->second) == index)
        return true;
    }
    return false;
  }
  // Taps the button, then lets its click guard and redraw settle.
  bool Take(const char* button) {
    // The click result is kept before time moves on, so the caller learns whether the tap landed
    // and not what the screen looks like afterwards.
    const bool clicked = Click(button);
    engine.StepSeconds(0.1);
    return clicked;
  }
};

TEST_F(EconomySessionTest, TheUpgradeLadderOpensFromHomeAndClimbsUntilItAsksForARound) {
  EXPECT_EQ(engine.Find("UpgradeScreen"), nullptr);
  ASSERT_TRUE(Take("UpgradeButton"));
  ASSERT_NE(engine.Find("UpgradeScreen"), nullptr);

  ASSERT_TRUE(Take("UpgradeStep0"));  // free
  EXPECT_EQ(Profile()._IdleUpgradePos, 1);
  EXPECT_EQ(Profile()._FeatherRatePerMinute, 1);
  EXPECT_TRUE(UpgradeLogged(0));
  EXPECT_EQ(engine.Find("UpgradeStep0"), nullptr) << "a tick stands in its place";

  // Gems: no backend configuration, so no price, and this build's spend answers at once.
  ASSERT_TRUE(Take("UpgradeStep1"));
  EXPECT_EQ(Profile()._IdleUpgradePos, 2);
  EXPECT_EQ(Profile()._FeatherRatePerMinute, 2);

  ASSERT_TRUE(Take("UpgradeStep2"));  // the share pays in its callback a second later
  // Take has spent only 0.1 s of the share's second, so the position has not moved yet.
  EXPECT_EQ(Profile()._IdleUpgradePos, 2);
  engine.StepSeconds(1);
  EXPECT_EQ(Profile()._IdleUpgradePos, 3);
  EXPECT_EQ(Profile()._CurrentFeathersBonus, 5);

  // The social tasks are not done and the earn page is locked: the button sends the player to a round.
  ASSERT_TRUE(Take("UpgradeStep3"));
  EXPECT_EQ(engine.Find("UpgradeScreen"), nullptr);
  EXPECT_TRUE(ReachScene("Trophy"));
  // Being sent to a round claims nothing: the position stays at 3.
  EXPECT_EQ(Profile()._IdleUpgradePos, 3);
  EXPECT_EQ(Profile()._IdleUpgradeLevel, 0);
}

TEST_F(EconomySessionTest, TheClosedLadderKeepsItsStepAndTheHomeScreenComesBack) {
  ASSERT_TRUE(Take("UpgradeButton"));
  ASSERT_TRUE(Take("UpgradeStep0"));
  ASSERT_TRUE(Take("UpgradeCloseButton"));
  EXPECT_EQ(engine.Find("UpgradeScreen"), nullptr);
  EXPECT_NE(engine.Find("PlayButton"), nullptr);
  ASSERT_TRUE(Take("UpgradeButton"));
  // The reopened ladder offers step 1, not step 0, so the claimed position survives the close.
  EXPECT_EQ(engine.Find("UpgradeStep0"), nullptr);
  EXPECT_NE(engine.Find("UpgradeStep1"), nullptr);
}

TEST_F(EconomySessionTest, TheOfflinePopupPaysTheTimeAwayWithTheFeatherPack) {
  OfflineEarningsManager* rules = OfflineEarningsManager::Instance();
  ASSERT_NE(rules, nullptr) << "the Home scene holds the rules";
  EXPECT_FALSE(rules->ShouldShowOfflineEarningsPopup()) << "no server clock on this build";
  EXPECT_FALSE(Shown(Ui()._OfflineEarnings));

  // The clock is set first because the last login is derived from it; an hour's gap at 2 feathers
  // a minute makes 120.
  ServerClock::server_time_utc = DateTime::Of(2024, 5, 1, 12, 0, 0);
  Profile()._FeatherRatePerMinute = 2;
  Profile()._Feathers = 10;
  Profile()._LastLoginTime = ServerClock::server_time_utc - TimeSpan::FromHours(1);
  EXPECT_TRUE(rules->ShouldShowOfflineEarningsPopup());
  // Hiding the bar first gives the later check meaning: it shows again only if closing the popup
  // restores it.
  Ui()._Navigation->SetActive(false);
  Ui()._OfflineEarnings->SetActive(true);
  ASSERT_NE(engine.Find("OfflinePackButton"), nullptr) << "a fresh profile is offered the pack first";
  EXPECT_EQ(engine.Find("OfflineShareButton"), nullptr);
  ASSERT_TRUE(Click("OfflinePackButton"));
  engine.StepSeconds(3);
  EXPECT_FALSE(Shown(Ui()._OfflineEarnings));
  EXPECT_TRUE(Shown(Ui()._Navigation));
  const OfflineEarnings& popup = *Ui()._OfflineEarnings->GetComponent<OfflineEarnings>();
  // The pack's size is read from the popup's own table at its current index, so the test does not
  // fix the amount.
  const int bonus = popup.featherCosts[static_cast<size_t>(popup.ii)];
  // 10 held before, 60 minutes at 2 a minute, and the pack.
  EXPECT_EQ(Profile()._Feathers, 10 + 120 + bonus);
  EXPECT_TRUE(Profile()._AdOfferAcceptedToday);
}

}  // namespace
}  // namespace tuvari::test
