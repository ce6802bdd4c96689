/*
 * Tests the earnings a player collects after being away, first as rules and then through the popup
 * that pays them. The amount comes from the server clock, the last login stamp, the profile's rate
 * and the referral multiplier, so a fixture sets those and reads the result. The popup fixture
 * builds on the rules fixture and adds a hidden popup, a balance of 50 and two hours away at rate
 * 1, which makes 120 the basic payment. Popup tests show it, press a button and step the engine
 * past its delays. Whatever affects the amount has to be set before the popup is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "meta/offline_earnings.h"
#include "meta/invite_controller.h"
#include "meta/offline_earnings_manager.h"
#include "meta/top_currency.h"
#include "tests/meta/economy_fixture.h"

namespace tuvari::test {
namespace {

const DateTime kNow = DateTime::Of(2024, 5, 1, 12, 0, 0);

// The offline rules of the Home scene and the referral tiers, with the server clock at kNow.
class OfflineRulesTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    profile = &MakeProfile();
    engine.Build([&] {
      rules = engine.CreateObject("OfflineEarningsManager")->AddComponent<OfflineEarningsManager>();
      invite = engine.CreateObject("Invite")->AddComponent<InviteController>();
    });
    ServerClock::server_time_utc = kNow;
  }
  // Moves the stamp and leaves the clock alone, so a negative span puts the last login in the
  // future.
  void Away(TimeSpan span) { profile->_LastLoginTime = ServerClock::server_time_utc - span; }
  // The referral tier whose idle multiplier is m (none for 1).
  void ReachMultiplier(int m) {
    const auto& tiers = InviteController::kIdleMultipliers;
    const auto it = std::find(tiers.begin(), tiers.end(), m);
    // The index of the multiplier in the tier table is the completed box; -1 stands for no box,
    // which gives a multiplier of 1.
    invite->latestCompletedBox = it == tiers.end() ? -1 : static_cast<int>(it - tiers.begin());
    // GetBoxIndex returns the multiplier and not an index, so this confirms that the tier was
    // reached.
    ASSERT_EQ(invite->GetBoxIndex(), m);
  }

  PlayerProfile* profile = nullptr;
  OfflineEarningsManager* rules = nullptr;
  InviteController* invite = nullptr;
};

TEST_F(OfflineRulesTest, EarningsPayTheMinutesAwayAtMostADay) {
  // The amount is rate times multiplier times minutes, with the minutes capped at 1440. So 30
  // hours at rate 2 pay 2880, and 23.9 hours, or 1434 minutes, at rate 2 with multiplier 3 pay
  // 8604. There is no lower limit here: a stamp two hours ahead gives -120, and the popup is what
  // turns that into zero.
  struct Case {
    const char* name;
    TimeSpan away;
    float rate;
    int multiplier;
    float expected;
  } cases[] = {
      {"30 hours", TimeSpan::FromHours(30), 2, 1, 2 * 24 * 60},
      {"exactly a day", TimeSpan::FromHours(24), 2, 1, 2 * 24 * 60},
      {"23.9 hours", TimeSpan::FromHours(23.9), 2, 3, 2 * 3 * 1434},
      {"ten minutes", TimeSpan::FromMinutes(10), 1.5f, 1, 15},
      {"no rate", TimeSpan::FromHours(30), 0, 5, 0},
      {"clock behind the stamp", TimeSpan::FromHours(-2), 1, 1, -120},
  };
  for (const Case& c : cases) {
    profile->_FeatherRatePerMinute = c.rate;
    ReachMultiplier(c.multiplier);
    Away(c.away);
    EXPECT_FLOAT_EQ(rules->CalculateOfflineEarnings(), c.expected) << c.name;
  }
}

// The limit is exclusive: 300 seconds away is not enough, 301 is.
TEST_F(OfflineRulesTest, ThePopupIsDueAfterMoreThanFiveMinutesWithARateAndAClock) {
  struct Case {
    const char* name;
    TimeSpan away;
    float rate;
    bool clockSet;
    bool due;
  } cases[] = {
      {"exactly five minutes", TimeSpan::FromMinutes(5), 1, true, false},
      {"five minutes and a second", TimeSpan::FromSeconds(301), 1, true, true},
      {"a day and more", TimeSpan::FromHours(40), 0.5f, true, true},
      {"no idle rate", TimeSpan::FromHours(40), 0, true, false},
      {"clock behind the stamp", TimeSpan::FromHours(-1), 1, true, false},
      {"clock unset", TimeSpan::FromHours(3), 1, false, false},
  };
  for (const Case& c : cases) {
    // Set anew for each case, because a case may clear the clock.
    ServerClock::server_time_utc = kNow;
    profile->_FeatherRatePerMinute = c.rate;
    Away(c.away);
    // Cleared only after Away has used the clock to place the stamp, so the stamp is a real date
    // and the time away comes out negative.
    if (!c.clockSet) ServerClock::Reset();
    EXPECT_EQ(rules->ShouldShowOfflineEarningsPopup(), c.due) << c.name;
  }
  // No case has a positive amount together with an unset clock, so the message has not been logged
  // so far. The next check relies on the unset case being last in the table, which leaves the
  // clock cleared.
  EXPECT_FALSE(Logged("Server time is invalid")) << "the clock test runs only for a positive amount";
  EXPECT_FALSE(rules->IsServerTimeValid());
  EXPECT_TRUE(Logged("Offline Manager: Server time is invalid(MinValue). Waiting to execute function."));
}

TEST_F(OfflineRulesTest, OneBonusPerFourHourWindow) {
  EXPECT_TRUE(rules->CanAcceptAdOffer()) << "an unset window starts at the first check";
  EXPECT_EQ(profile->_AdOfferLastReset, kNow);
  rules->OnAdOfferAccepted();
  EXPECT_FALSE(rules->CanAcceptAdOffer());
  // 239 minutes is one short of the four hours, and the window is still closed. At exactly four
  // hours a new one opens and its start moves to that moment.
  ServerClock::server_time_utc = kNow + TimeSpan::FromMinutes(239);
  EXPECT_FALSE(rules->CanAcceptAdOffer());
  ServerClock::server_time_utc = kNow + TimeSpan::FromHours(4);
  EXPECT_TRUE(rules->CanAcceptAdOffer());
  EXPECT_EQ(profile->_AdOfferLastReset, kNow + TimeSpan::FromHours(4));

  rules->AcceptAdOffer();
  // An unset clock must not count as the start of a new window, or a taken bonus could be had
  // again.
  ServerClock::Reset();
  EXPECT_FALSE(rules->CanAcceptAdOffer()) << "without the clock a taken bonus stays taken";
}

TEST_F(OfflineRulesTest, TheLoginCheckCompletesAndOpensNothing) {
  GameObject* popup = engine.CreateObject("Popup");
  popup->SetActive(false);
  ui->_OfflineEarnings = popup;
  profile->_FeatherRatePerMinute = 3;
  Away(TimeSpan::FromHours(2));
  // Makes sure that the popup would be due, so that its staying closed says something about the
  // login check.
  ASSERT_TRUE(rules->ShouldShowOfflineEarningsPopup());
  Task<void> login = rules->HandlePlayerLogin();
  engine.Step();
  EXPECT_TRUE(login.IsCompleted());
  EXPECT_FALSE(login.IsFaulted());
  EXPECT_FALSE(popup->ActiveSelf());
}

// The popup wired like the interface's, hidden until a test shows it.
class OfflinePopupTest : public OfflineRulesTest {
 protected:
  void SetUp() override {
    OfflineRulesTest::SetUp();
    ui->_FeatherText = CreateUiObject(engine, "FeatherText", ui->_Currencies.Get()).AddComponent<Text>();
    profile->_Feathers = 50;
    profile->_FeatherRatePerMinute = 1;
    // Two hours at rate 1 with no referral tier make 120, the amount behind the sums in the tests
    // below.
    Away(TimeSpan::FromHours(2));
    engine.Build([&] {
      root = engine.CreateObject("OfflineEarnings");
      // Switched off before the popup component and its parts are added, so the popup is first
      // shown when everything is wired.
      root->SetActive(false);
      auto* backdrop = root->AddComponent<CanvasGroup>();
      auto rect = [&](const char* name) { return CreateUiObject(engine, name, root).GetComponent<RectTransform>(); };
      auto button = [&](const char* name) {
        GameObject& element = CreateUiObject(engine, name, root);
        CreateUiObject(engine, "Label", &element).AddComponent<Text>();
        return element.AddComponent<Button>();
      };
      popup = root->AddComponent<OfflineEarnings>();
      popup->_BG = backdrop;
      popup->_Panel = rect("Panel");
      popup->_Outer = rect("Outer");
      popup->_Inner = rect("Inner");
      popup->_Circle = rect("Circle");
      popup->_Feather = rect("Feather");
      popup->_CollectBtn = rect("CollectBtn");
      GameObject& earnings = CreateUiObject(engine, "Earnings", root);
      popup->_EarningText = earnings.GetComponent<RectTransform>();
      popup->_EarningsText = earnings.AddComponent<Text>();
      popup->_Collect = button("Collect");
      popup->_Collect2x = button("Pack");
      popup->_Collect2xShare = button("Share");
      popup->_Feathers = engine.CreateObject("Burst", root);
      // Starts hidden, so that finding it active after a press proves that the burst was set off.
      popup->_Feathers->SetActive(false);
    });
  }
  void Show() { root->SetActive(true); }
  void Hide() { root->SetActive(false); }
  bool ButtonShown(const Handle<Button>& button) { return button->GetGameObject().ActiveSelf(); }
  std::string LabelOf(const Handle<Button>& button) {
    return button->GetGameObject().GetComponentInChildren<Text>(true)->GetText();
  }
  std::string Earnings() { return popup->_EarningsText->GetText(); }
  std::string Balance() { return ui->_FeatherText->GetText(); }

  GameObject* root = nullptr;
  OfflineEarnings* popup = nullptr;
};

// The profile flag _OfflineEarningsRV picks the offer: when true the pack is shown and the flag
// turns false, when false the share button is shown and it turns true. Because it sits in the
// profile, the alternation carries on from one showing to the next.
TEST_F(OfflinePopupTest, ShowingsAlternateBetweenThePackAndTheShareOffer) {
  Show();
  EXPECT_EQ(Earnings(), "X120.000");
  // The pack is picked at random and indexes both cost tables, so the test checks its range and
  // derives the expected label from the index.
  EXPECT_GE(popup->ii, 0);
  EXPECT_LE(popup->ii, 2);
  EXPECT_TRUE(ButtonShown(popup->_Collect2x)) << "a fresh profile starts with the pack";
  EXPECT_FALSE(ButtonShown(popup->_Collect2xShare));
  EXPECT_EQ(LabelOf(popup->_Collect2xShare), "COLLECT + 1K");
  EXPECT_EQ(LabelOf(popup->_Collect2x),
            OfflineEarnings::PackLabel(popup->gemCosts[static_cast<size_t>(popup->ii)],
                                       popup->featherCosts[static_cast<size_t>(popup->ii)]));
  EXPECT_EQ(popup->_Outer->GetSizeDelta(), (Vector2{850, 1306.248f}));
  EXPECT_EQ(popup->_Inner->GetSizeDelta(), (Vector2{800, 1139.638f}));
  EXPECT_EQ(popup->_CollectBtn->GetAnchoredPosition(), (Vector2{0, -167.9619f}));
  EXPECT_EQ(popup->_Circle->GetAnchoredPosition(), (Vector2{0, 174.7527f}));
  EXPECT_EQ(popup->_Feather->GetAnchoredPosition(), (Vector2{-172.8f, 41.93727f}));
  EXPECT_EQ(popup->_EarningText->GetAnchoredPosition(), (Vector2{64.076f, 39.2f}));
  EXPECT_FALSE(profile->_OfflineEarningsRV);

  Hide();
  Show();
  EXPECT_FALSE(ButtonShown(popup->_Collect2x));
  EXPECT_TRUE(ButtonShown(popup->_Collect2xShare));
  EXPECT_TRUE(profile->_OfflineEarningsRV);

  // Takes the bonus of the current window, so the next showing has neither offer and uses the
  // smaller layout.
  rules->AcceptAdOffer();
  Hide();
  Show();
  EXPECT_FALSE(ButtonShown(popup->_Collect2x)) << "the window's bonus was taken";
  EXPECT_FALSE(ButtonShown(popup->_Collect2xShare));
  EXPECT_EQ(popup->_Outer->GetSizeDelta(), (Vector2{850, 1200}));
  EXPECT_EQ(popup->_Inner->GetSizeDelta(), (Vector2{800, 900}));
  // Without the offer row the collect button, circle, feather and earnings text all sit 95.0381
  // lower than before; the button, for instance, goes from -167.9619 to -263.
  EXPECT_EQ(popup->_CollectBtn->GetAnchoredPosition(), (Vector2{0, -263}));
  EXPECT_EQ(popup->_Circle->GetAnchoredPosition(), (Vector2{0, 79.71458f}));
  EXPECT_EQ(popup->_Feather->GetAnchoredPosition(), (Vector2{-172.8f, -53.10083f}));
  EXPECT_EQ(popup->_EarningText->GetAnchoredPosition(), (Vector2{64.076f, -55.8381f}));
}

// Thousands are shortened to K, and the spend key is built from the gem price alone, so 300 gems
// give offline_300. Earnings are rounded to three decimals.
TEST(OfflinePack, LabelAndSpendKeyNameThePack) {
  EXPECT_EQ(OfflineEarnings::PackLabel(300, 4000), "<sprite=1> 300 = 4K<sprite=10>");
  EXPECT_EQ(OfflineEarnings::PackLabel(100, 1000), "<sprite=1> 100 = 1K<sprite=10>");
  EXPECT_EQ(OfflineEarnings::PackItem(300), "economy_item.offline_300");
  EXPECT_EQ(OfflineEarnings::EarningsLabel(12.3456f), "X12.346");
}

TEST_F(OfflinePopupTest, CollectingPaysCountsTheBarUpSavesAndCloses) {
  Show();
  // Hidden first, so that the later check shows the popup bringing the navigation back.
  ui->_Navigation->SetActive(false);
  popup->_Collect->onClick.Invoke();
  // The profile is paid at once, 50 + 120, while the currency bar catches up later. Closing the
  // game during the animation therefore costs the player nothing.
  EXPECT_EQ(profile->_Feathers, 170);
  EXPECT_TRUE(Saved());
  EXPECT_TRUE(popup->_Feathers->ActiveSelf());
  EXPECT_FALSE(popup->_Collect->interactable);
  EXPECT_FALSE(popup->_Collect2x->interactable);
  EXPECT_EQ(profile->_LastLoginTime, kNow) << "the save stamps the login on the server clock";
  engine.StepSeconds(0.5);
  EXPECT_EQ(Balance(), "50") << "the count waits 0.6 s";
  // This makes 1.65 seconds since the press, enough for the wait and the count; the fade then ends
  // within the next 0.4.
  engine.StepSeconds(1.15);
  EXPECT_EQ(Balance(), "170");
  EXPECT_TRUE(Shown(ui->_Navigation));
  EXPECT_TRUE(root->ActiveSelf()) << "the backdrop fades first";
  engine.StepSeconds(0.4);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(popup->_Panel->GetTransform().GetLocalScale().x, 0);

  // Shown again: nothing more to pay, and the popup can be seen again.
  Show();
  // The save moved the login stamp to the present, so no minutes are left to pay. Closing had also
  // shrunk the panel to scale 0, which showing must undo.
  EXPECT_EQ(Earnings(), "X0.000");
  EXPECT_EQ(popup->_BG->alpha, 1);
  EXPECT_EQ(popup->_Panel->GetTransform().GetLocalScale().x, 1);
  popup->_Collect->onClick.Invoke();
  EXPECT_EQ(profile->_Feathers, 170) << "the earnings were paid once";
}

TEST_F(OfflinePopupTest, TheShareBonusIsPaidInTheShareCallbackOneSecondLater) {
  // With the flag at false this showing offers the share button instead of the pack.
  profile->_OfflineEarningsRV = false;
  Show();
  ASSERT_TRUE(ButtonShown(popup->_Collect2xShare));
  popup->_Collect2xShare->onClick.Invoke();
  EXPECT_FALSE(popup->_Collect->interactable);
  Time::SetTimeScale(0);  // the callback comes on real time
  engine.StepSeconds(1.05);
  // The time scale is global, so it is put back before the rest of the animation is stepped.
  Time::SetTimeScale(1);
  EXPECT_TRUE(profile->_AdOfferAcceptedToday);
  EXPECT_EQ(profile->_Feathers, 50) << "paid once the earnings have counted up";
  engine.StepSeconds(0.55);
  // The label shows 120 earned plus the bonus of 1000, shortened to 1.12K; added to the balance of
  // 50 this makes 1170.
  EXPECT_EQ(Earnings(), "X1.12K");
  EXPECT_EQ(profile->_Feathers, 1170);
}

TEST_F(OfflinePopupTest, ThePackPaysAfterTheGemsAndAFailedSpendReopensCollecting) {
  // Replaces gem spending with a scripted answer and notes the keys that were asked for. The first
  // attempt is refused, the second is allowed once spendAnswer is true.
  ScriptGemSpends();
  UiParticleBurst* burst = nullptr;
  engine.Build([&] {
    GameObject* bar = engine.CreateObject("Currencies");
    GameObject& gems = CreateUiObject(engine, "GemSpend", bar);
    gems.SetActive(false);
    burst = gems.AddComponent<UiParticleBurst>();
    bar->AddComponent<TopCurrency>()->_GemSpend = burst;
  });
  // Returns null while the burst is hidden, which lets the test tell a refused purchase, with no
  // flying gems, from a paid one.
  auto burstTarget = [&]() -> const RectTransform* {
    return burst->GetGameObject().ActiveSelf() ? burst->attractor.Get() : nullptr;
  };
  Show();
  // Overrides the random pick after showing, so the pack is fixed at 300 gems for 4000 feathers.
  popup->ii = 2;
  popup->_Collect2x->onClick.Invoke();
  engine.Step();
  EXPECT_EQ(spentItems, std::vector<std::string>{"economy_item.offline_300"});
  // After a refusal the player can still collect or try again, and neither the balance nor the
  // window's bonus has been used. The share button stays disabled, as it is not part of this
  // showing.
  EXPECT_TRUE(popup->_Collect->interactable);
  EXPECT_TRUE(popup->_Collect2x->interactable);
  EXPECT_FALSE(popup->_Collect2xShare->interactable);
  EXPECT_EQ(profile->_Feathers, 50);
  EXPECT_FALSE(profile->_AdOfferAcceptedToday);
  EXPECT_EQ(burstTarget(), nullptr);

  spendAnswer = true;
  popup->_Collect2x->onClick.Invoke();
  engine.Step();
  EXPECT_EQ(burstTarget(), popup->_Feather.Get()) << "the currency bar's gems fly to the feather";
  EXPECT_TRUE(profile->_AdOfferAcceptedToday);
  engine.StepSeconds(0.55);
  // The old balance, the plain earnings and the pack add up to 4170.
  EXPECT_EQ(profile->_Feathers, 50 + 120 + 4000);
}

TEST_F(OfflinePopupTest, AClockBehindTheStampPaysNothing) {
  // Three hours ahead would work out at -180. The popup shows 0 instead, and collecting must not
  // take anything from the balance of 50.
  Away(TimeSpan::FromHours(-3));
  Show();
  EXPECT_EQ(Earnings(), "X0.000");
  popup->_Collect->onClick.Invoke();
  EXPECT_EQ(profile->_Feathers, 50);
}

}  // namespace
}  // namespace tuvari::test
