/*
 * Drives the earn page through its buttons and the stepped engine, checking that a reward is paid
 * once, that the tab bar comes back and that the daily rows count down and reset. A follow sets
 * its flag and logs its event at the click, pays six seconds later, and leaves `pending` when its
 * burst ends. A daily claim stamps a reset time, and the page's loop compares that stamp with
 * ServerClock, which a test sets by hand, apart from the device clock held at kNow. Tests that
 * loop over cases build a page for each but share one profile, so they put its fields back
 * themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "foundation/extension_methods.h"
#include "meta/earntest.h"
#include "player/game_tracker.h"
#include "tests/meta/earn_fixture.h"

namespace tuvari::test {
namespace {

TEST_F(EarnPageTest, FirstVisitShowsTheTutorialWithoutTheTabBarAndTheNextTheBody) {
  profile->_EarnTut = false;
  Show();
  EXPECT_TRUE(page->_tut->ActiveSelf());
  EXPECT_FALSE(page->_earn->ActiveSelf());
  EXPECT_FALSE(TabBarShown());
  // The flag is set by the showing itself, while the tutorial is still up, so a player who leaves
  // at once does not see it again.
  EXPECT_TRUE(profile->_EarnTut);

  // A new process with the flag saved: the body, and the tab bar untouched.
  engine.Destroy(screen);
  page = nullptr;
  // The first page left the bar hidden. Turning it on by hand lets the last check show that the
  // second page leaves it alone.
  tabBar->SetActive(true);
  engine.Step();
  Show();
  EXPECT_FALSE(page->_tut->ActiveSelf());
  EXPECT_TRUE(page->_earn->ActiveSelf());
  EXPECT_TRUE(TabBarShown());
}

TEST_F(EarnPageTest, WiringFaultsAreLoggedAndEndTheStepThatFoundThem) {
  struct Case {
    const char* what;
    std::function<void(EarnPage&)> unwire;
    const char* line;
    // Faults with false are found before `buttons` is filled; those with true are found later, so
    // the list is complete although the set-up logged an error.
    bool created;  // the creation got as far as filling `buttons`
  } cases[] = {
      {"tutorial", [](EarnPage& p) { p._tut.Reset(); }, "The tutorial or earn object is not assigned.", false},
      {"three follow buttons", [](EarnPage& p) { p._FollowBtns.pop_back(); },
       "Follow buttons are not correctly assigned or the array size is incorrect.", false},
      {"wallet", [](EarnPage& p) { p._WalletBtn.Reset(); }, "One or more buttons are not assigned.", false},
      {"a check mark", [](EarnPage& p) { p._Check.pop_back(); },
       "Follow buttons, Check or Arrow arrays are not correctly assigned or their size is incorrect.", true},
      {"a spinner", [](EarnPage& p) { p._Loading[2].Reset(); }, "One of the loading objects is not assigned.", true},
      {"the gift countdown", [](EarnPage& p) { p._DailyTimer.Reset(); }, "Daily UI components are not assigned correctly.",
       true},
      {"the share check", [](EarnPage& p) { p._DailyShareCheck.Reset(); },
       "Daily share UI components are not assigned correctly.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case looks for exactly one log line, so lines from the case before must not be counted.
    Log::ClearHistory();
    page = nullptr;
    BuildPage(c.unwire);
    Show();
    EXPECT_EQ(CountLogged(c.line), 1);
    // Eight are the four follow buttons, the wallet, the streak and the two daily buttons.
    EXPECT_EQ(page->buttons.size(), c.created ? 8u : 0u);
    engine.Destroy(screen);
    engine.Step();
  }
  // A spinner missing is logged and the set-up goes on to the daily rows.
  page = nullptr;
  BuildPage([](EarnPage& p) { p._Loading[2].Reset(); });
  Show();
  // The size of `buttons` cannot show this, as it is filled before the spinners are checked. A
  // listener on the gift button proves that the later step ran.
  EXPECT_EQ(page->_DailyBtn->onClick.ListenerCount(), 1u);
}

TEST_F(EarnPageTest, NoProfileIsLoggedAtCreationAndAtEachShowing) {
  App::m_PlayerProfile.reset();
  Show();
  // One Show wakes the page and shows it, and each of the two steps logs the line once.
  EXPECT_EQ(CountLogged("Player profile is not available."), 2);
  EXPECT_TRUE(page->buttons.empty());
}

TEST_F(EarnPageTest, FollowRowsShowTheirFlags) {
  profile->_FollowYT = true;
  Show();
  for (int i = 0; i < EarnPage::kFollowRows; ++i) {
    // `_FollowYT` belongs to row 2. A flag already set when the page is shown disables the row,
    // whereas a row followed during the showing can be clicked again.
    const bool done = i == 2;
    EXPECT_EQ(page->_FollowBtns[i]->IsEnabled(), !done) << i;
    EXPECT_EQ(page->_Check[i]->ActiveSelf(), done) << i;
    EXPECT_EQ(page->_Arrow[i]->ActiveSelf(), !done) << i;
  }
  // The done row sinks below the wallet and streak rows and is dimmed.
  EXPECT_EQ(page->_FollowBtns[2]->GetTransform().GetSiblingIndex(), static_cast<int>(social->Children().size()) - 1);
  EXPECT_FLOAT_EQ(page->_FollowBtns[2]->GetGameObject().GetComponent<CanvasGroup>()->alpha, EarnPage::kDoneAlpha);
}

TEST_F(EarnPageTest, AFollowPaysOnceSixSecondsLaterAndGivesTheTabBarBackAfterItsBurst) {
  Show();
  Click(page->_FollowBtns[0].Get());
  EXPECT_TRUE(profile->_FollowX);
  EXPECT_TRUE(EventLogged("earn_follow_x"));
  ASSERT_EQ(SystemBrowser::Recorded().size(), 1u);
  EXPECT_EQ(SystemBrowser::Recorded()[0], "https://x.example/tuvari");
  EXPECT_FALSE(TabBarShown());
  EXPECT_TRUE(page->_Loading[0]->ActiveSelf());
  EXPECT_FALSE(page->_Arrow[0]->ActiveSelf());
  EXPECT_EQ(page->pending, std::vector<int>{0});
  // Everything else is off: a second follow cannot start while one is pending.
  for (const Handle<Button>& b : page->buttons) EXPECT_EQ(b->IsEnabled(), b == page->_FollowBtns[0]);
  Click(page->_FollowBtns[1].Get());
  EXPECT_FALSE(profile->_FollowTG);

  // 5.9 s and then 6.1 s bracket the six-second wait, so a payment that is early or late by more
  // than a tenth fails.
  engine.StepSeconds(5.9);
  EXPECT_EQ(profile->_Feathers, 0);
  engine.StepSeconds(0.2);
  EXPECT_EQ(profile->_Feathers, 500);
  // The buttons come back with the payment, before the burst ends, which is why a player can leave
  // the page while the reward is still in `pending`.
  for (const Handle<Button>& b : page->buttons) EXPECT_TRUE(b->IsEnabled());
  EXPECT_FALSE(TabBarShown()) << "back only once the burst has ended";
  SettleRewards();
  EXPECT_TRUE(page->pending.empty());
  EXPECT_TRUE(TabBarShown());
  // The profile holds the 500 already; the text counts up to it and needs this time to arrive.
  engine.StepSeconds(1.7);
  EXPECT_EQ(FeatherText(), "500");
  EXPECT_TRUE(page->_Check[0]->ActiveSelf());
  EXPECT_TRUE(PlayerPrefs::HasKey(App::kProfileKey)) << "saved with the reward";

  // The done row stays clickable; it only opens the link again.
  Click(page->_FollowBtns[0].Get());
  // Longer than the six-second wait, so a second payment would have landed by now.
  engine.StepSeconds(7);
  EXPECT_EQ(profile->_Feathers, 500);
  EXPECT_EQ(SystemBrowser::Recorded().size(), 2u);
  EXPECT_TRUE(TabBarShown());
}

TEST_F(EarnPageTest, MessengerRowsOpenThroughTheBridgeAndTheRewardIgnoresTheHeldClock) {
  Show();
  Time::SetTimeScale(0);  // the wrong-orientation notice
  Click(page->_FollowBtns[3].Get());
  // The bridge logs this line outside a browser build. With no address recorded, it shows that row
  // 3 went through the bridge.
  EXPECT_TRUE(Logged("This function is intended for WebGL builds."));
  EXPECT_TRUE(SystemBrowser::Recorded().empty());
  EXPECT_TRUE(EventLogged("earn_follow_tg2"));
  // Game time stands still at scale 0, so the payment arriving here shows that the wait runs on
  // unscaled time.
  engine.StepSeconds(6.1);
  EXPECT_EQ(profile->_Feathers, 500);
  Time::SetTimeScale(1);
  SettleRewards();
  EXPECT_TRUE(TabBarShown());
}

TEST_F(EarnPageTest, LeavingForTheWalletDuringABurstStillReleasesTheReward) {
  Show();
  Click(page->_FollowBtns[0].Get());
  engine.StepSeconds(6.1);
  // Confirms that the reward is paid but its burst is still running; otherwise the rest of the
  // test would prove nothing.
  ASSERT_EQ(page->pending, std::vector<int>{0});
  Click(page->_WalletBtn.Get());  // enabled again once the reward was paid
  EXPECT_FALSE(screen->ActiveSelf());
  EXPECT_TRUE(ui->_Airdrop->ActiveSelf());
  // Hiding cuts the burst short, so the page has to clear `pending` and restore the tab bar as it
  // goes, or the player would be left on the next panel without tabs.
  EXPECT_TRUE(page->pending.empty());
  EXPECT_TRUE(TabBarShown());
}

TEST_F(EarnPageTest, AConnectedWalletShowsDone) {
  profile->_WalletConnected = true;
  Show();
  EXPECT_TRUE(page->_WalletCheck->ActiveSelf());
  EXPECT_FALSE(page->_WalletArrow->ActiveSelf());
  EXPECT_FALSE(page->_WalletBtn->IsEnabled());
  EXPECT_FLOAT_EQ(page->_WalletBtn->GetGameObject().GetComponent<CanvasGroup>()->alpha, EarnPage::kDoneAlpha);
}

TEST_F(EarnPageTest, TheDailyGiftPaysOnceAndStampsOnlyAnUnsetResetTime) {
  struct Case {
    const char* what;
    DateTime stored;
    DateTime expected;
  } cases[] = {
      {"unset", DateTime::MinValue(), kNow + TimeSpan::FromDays(1)},
      {"already stored", kNow + TimeSpan::FromHours(3), kNow + TimeSpan::FromHours(3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The gift adds 250 to 10.7 and the profile keeps the fraction, 260.7, while the text drops it
    // and reads 260.
    profile->_Feathers = 10.7f;
    profile->_CollectedDaily = false;
    profile->_NextReset = c.stored;
    page = nullptr;
    BuildPage();
    Show();
    Click(page->_DailyBtn.Get());
    // Called directly because the first claim has disabled the button and Click would drop it.
    // `_CollectedDaily`, set at the first claim, has to stop this one.
    page->GetDailyBonus().Forget();  // a second claim in the same frame
    EXPECT_FLOAT_EQ(profile->_Feathers, 260.7f);
    EXPECT_TRUE(profile->_CollectedDaily);
    // An unset stamp becomes kNow plus a day, while a stored one, here three hours ahead, is kept,
    // so claiming does not push a running countdown back.
    EXPECT_EQ(profile->_NextReset, c.expected);
    EXPECT_FALSE(page->_DailyBtn->IsEnabled());
    EXPECT_TRUE(EventLogged("earn_daily_gift"));
    engine.StepSeconds(1.7);
    EXPECT_EQ(FeatherText(), "260") << "counted from 10 to 260";
    EXPECT_TRUE(page->_DailyTimer->ActiveSelf());
    EXPECT_FALSE(page->_DailyCurrency->ActiveSelf());
    EXPECT_TRUE(page->_DailyCheck->ActiveSelf());
    engine.Destroy(screen);
    engine.Step();
  }
}

TEST_F(EarnPageTest, TheDailySharePaysHalfASecondAfterTheShare) {
  Show();
  Click(page->_DailyShareBtn.Get());
  EXPECT_TRUE(Logged("Telegram sharing: Message: "));
  EXPECT_TRUE(EventLogged("earn_daily_share"));
  EXPECT_FALSE(page->_DailyShareBtn->IsEnabled());
  // Unlike the gift, the share sets its flag with the payment, half a second after the click.
  // Until then the disabled button is what the player meets.
  EXPECT_FALSE(profile->_DoneDailyShare);
  engine.StepSeconds(0.6);
  EXPECT_TRUE(profile->_DoneDailyShare);
  EXPECT_EQ(profile->_Feathers, 1000);
  EXPECT_EQ(profile->_NextShareReset, DateTime::MinValue()) << "stamped once the count has ended";
  engine.StepSeconds(1.7);
  EXPECT_EQ(profile->_NextShareReset, kNow + TimeSpan::FromDays(1));
  EXPECT_EQ(FeatherText(), ExtensionMethods::FormatScore(1000.0f));
  EXPECT_TRUE(page->_DailyShareCheck->ActiveSelf());
  EXPECT_EQ(profile->_GameTracker->GetStatValue(StatType::DailyShareTask), 1);
  // Goes past the disabled button; the flag must refuse it. One second covers the half-second
  // wait, so a second 1000 would show.
  page->GetDailyShareBonusAsync().Forget();
  engine.StepSeconds(1);
  EXPECT_EQ(profile->_Feathers, 1000);
}

// The daily rows' countdown and reset, with the server clock set, after the
// first pass of the loop the showing starts.
TEST_F(EarnPageTest, DailyRowsCountDownAndResetWithTheServerClockSet) {
  struct Case {
    const char* what;
    bool clockSet;
    TimeSpan untilReset;
    const char* text;  // nullptr: not checked
    bool reset;
  } cases[] = {
      {"5 h 7 min 50 s left", true, TimeSpan::FromParts(0, 5, 7, 50), "05HR 07MIN", false},
      {"30 h left: hours not wrapped", true, TimeSpan::FromHours(30), "30HR 00MIN", false},
      {"due this very moment", true, TimeSpan::Zero(), "00HR 00MIN", false},
      {"one second past", true, TimeSpan::FromSeconds(-1), "00HR 00MIN", true},
      {"clock unset: never resets", false, TimeSpan::FromSeconds(-1), nullptr, false},
  };
  for (const bool share : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(share ? "share: " : "gift: ") + c.what);
      ServerClock::server_time_utc = c.clockSet ? kNow : DateTime::MinValue();
      // Both rows are cleared first, so that only the row under test is claimed and a reset left
      // by the last case cannot leak in.
      profile->_CollectedDaily = profile->_DoneDailyShare = false;
      profile->_NextReset = profile->_NextShareReset = DateTime::MinValue();
      bool& done = share ? profile->_DoneDailyShare : profile->_CollectedDaily;
      DateTime& stamp = share ? profile->_NextShareReset : profile->_NextReset;
      done = true;
      // The remainder is cut to whole minutes: 5 h 7 min 50 s gives 05HR 07MIN. A stamp equal to
      // the server time is not yet past; one second older is, and resets the row.
      stamp = kNow + c.untilReset;
      page = nullptr;
      BuildPage();
      Button* button = (share ? page->_DailyShareBtn : page->_DailyBtn).Get();
      Text* text = (share ? page->_DailyShareTimerText : page->_DailyTimerText).Get();
      // Without this the button would be on from the start and the check below could not tell a
      // reset from no reset.
      button->SetEnabled(false);  // as a claim leaves it
      Show();
      if (c.text) {
        EXPECT_EQ(text->GetText(), c.text);
      }
      if (!c.clockSet) {
        EXPECT_NE(text->GetText(), EarnPage::kPassedCountdown);
      }
      EXPECT_EQ(done, !c.reset);
      // A reset clears the stamp along with the flag, so the next claim can write a new one.
      EXPECT_EQ(stamp == DateTime::MinValue(), c.reset);
      EXPECT_EQ(button->IsEnabled(), c.reset);
      EXPECT_EQ((share ? page->_DailyShareCurrency : page->_DailyCurrency)->ActiveSelf(), c.reset);
      engine.Destroy(screen);
      engine.Step();
    }
  }
}

TEST_F(EarnPageTest, TheLoopRepeatsEvery61GameSecondsOnlyWhileShown) {
  ServerClock::server_time_utc = kNow;
  profile->_CollectedDaily = true;
  profile->_NextReset = kNow + TimeSpan::FromMinutes(90);
  Show();
  EXPECT_EQ(page->_DailyTimerText->GetText(), "01HR 30MIN");
  ServerClock::server_time_utc = kNow + TimeSpan::FromMinutes(30);
  // The loop last ran at the showing, so 60 s is just short of its next pass and the text ignores
  // the moved server clock. At 61.5 s the pass has run: 90 - 30 minutes leaves 01HR 00MIN.
  engine.StepSeconds(60);
  EXPECT_EQ(page->_DailyTimerText->GetText(), "01HR 30MIN");
  engine.StepSeconds(1.5);
  EXPECT_EQ(page->_DailyTimerText->GetText(), "01HR 00MIN");
  Hide();
  ServerClock::server_time_utc = kNow + TimeSpan::FromMinutes(60);
  // Longer than one period, so a loop that survived hiding would have changed the text to 00HR
  // 30MIN.
  engine.StepSeconds(62);
  EXPECT_EQ(page->_DailyTimerText->GetText(), "01HR 00MIN") << "hidden: no pass";
  Show();
  EXPECT_EQ(page->_DailyTimerText->GetText(), "00HR 30MIN") << "a new loop at once, and only one";
}

// After a reset with the clock set, every pass finds the unset stamp passed
// and raises the reset again; a pass during the claim's half second must not
// open a second claim.
TEST_F(EarnPageTest, AResetDuringAShareInFlightDoesNotPayTwice) {
  ServerClock::server_time_utc = kNow;
  profile->_DoneDailyShare = true;
  // One second past, so the showing resets the row at once and the share can be claimed.
  profile->_NextShareReset = kNow - TimeSpan::FromSeconds(1);
  Show();
  ASSERT_FALSE(profile->_DoneDailyShare);
  ASSERT_TRUE(page->_DailyShareBtn->IsEnabled());
  Click(page->_DailyShareBtn.Get());
  // Stands in for a pass of the loop that falls within the claim's half second, before the flag is
  // set again.
  page->FetchAndProcessServerTimeShare().Forget();
  ASSERT_TRUE(page->_DailyShareBtn->IsEnabled()) << "the reset handler turned the button back on";
  // The button is on, so this click reaches the page while the first claim is still waiting; only
  // one of the two may pay, 1000 and not 2000.
  Click(page->_DailyShareBtn.Get());
  engine.StepSeconds(3);
  EXPECT_EQ(profile->_Feathers, 1000);
  EXPECT_TRUE(profile->_DoneDailyShare);
}

TEST_F(EarnPageTest, HidingAfterAFollowPushesTheProfileOnce) {
  Show();
  Click(page->_FollowBtns[2].Get());
  EXPECT_TRUE(page->hasChangedData);
  // Hidden before the six seconds are up, so the mark comes from the follow itself, not from its
  // payment, and hiding clears it.
  Hide();
  EXPECT_FALSE(page->hasChangedData);
}

TEST_F(EarnPageTest, TheDeveloperRevealShowsItsObjectFromTheEleventhTap) {
  GameObject* target = engine.CreateObject("Reveal");
  auto* reveal = target->AddComponent<earntest>();
  reveal->obj = engine.CreateObject("Dev");
  reveal->obj2 = engine.CreateObject("Hint");
  reveal->obj->SetActive(false);
  for (int i = 1; i <= 10; ++i) reveal->Tap();
  EXPECT_FALSE(reveal->obj->ActiveSelf());
  // `obj2` was not switched off in the set-up above, so finding it off shows that the taps hid it
  // before the eleventh one reveals `obj`.
  EXPECT_FALSE(reveal->obj2->ActiveSelf());
  reveal->Tap();
  EXPECT_TRUE(reveal->obj->ActiveSelf());
  EXPECT_EQ(reveal->tap, 11);
}

}  // namespace
}  // namespace tuvari::test
