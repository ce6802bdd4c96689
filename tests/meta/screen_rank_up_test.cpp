/*
 * Checks the rank-up reward arithmetic as plain functions, then drives the whole rank-up panel
 * through the engine. The fixture adds the screen to the inactive panel made by the shell fixture
 * and fills its fields by hand. A scenario calls Promote first and activates the panel second,
 * because showing the panel is what credits the reward; stepping the engine afterwards plays the
 * count-up, the badge scroll and the share delay. Results are read from the live profile, the
 * stored profile and the panel's own objects.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/service_root.h"
#include "meta/authored_configs.h"
#include "meta/configurable_root.h"
#include "meta/screen_rank_up.h"
#include "services/local_analytics_service.h"
#include "services/firebase_manager.h"
#include "services/telegram_share.h"
#include "tests/meta/shell_fixture.h"

namespace tuvari::test {
namespace {

using Rank = Enums::Rank;

// Inside Bronze a tier pays 1000, so Bronze5 to Bronze1 gives 4000, while one Gold tier pays 2000.
// Crossing into another group leaves the per-tier sum behind: Bronze1 to Emerald5 pays 30000.
// Staying on Hacker1 still pays 4000.
TEST(RankUpReward, PaysPerTierGainedOrByTheNewDigit) {
  struct Case {
    Rank from, to;
    // A percentage that raises the feathers and leaves the points alone: 12.5 on a base of 2000
    // adds 250.
    float bonus;
    // In the extreme rows 1e30 stops the total at 2147483647, while -1e30 limits the extra to the
    // smallest int and then adds the base 1000. A NaN bonus adds nothing.
    int feathers, points;
  } cases[] = {
      {Rank::Bronze5, Rank::Silver5, 0, 10000, 10000},   {Rank::Bronze5, Rank::Bronze1, 0, 4000, 4000},
      {Rank::Bronze1, Rank::Emerald5, 0, 30000, 30000},  {Rank::Bronze5, Rank::Bronze3, 12.5f, 2250, 2000},
      {Rank::Gold4, Rank::Gold3, 0, 2000, 2000},         {Rank::Silver1, Rank::Gold5, 5, 10500, 10000},
      {Rank::Bronze5, Rank::Bronze4, 0.05f, 1000, 1000},  // 0.5 extra rounds to even: 0
      {Rank::Bronze5, Rank::Bronze4, 0.15f, 1002, 1000},  // 1.5 extra rounds to even: 2
      {Rank::Hacker1, Rank::Hacker1, 0, 4000, 4000},
      // an edited save's bonus of any size stays inside the int range
      {Rank::Bronze5, Rank::Bronze4, 1e30f, 2147483647, 1000},
      {Rank::Bronze5, Rank::Bronze4, -1e30f, 1000 - 2147483647 - 1, 1000},
      {Rank::Bronze5, Rank::Bronze4, std::numeric_limits<float>::quiet_NaN(), 1000, 1000},
  };
  for (const Case& c : cases) {
    ScreenRankUp::Reward reward = ScreenRankUp::ComputeReward(c.from, c.to, c.bonus);
    EXPECT_EQ(reward.totalFeathers, c.feathers) << NameOf(c.to) << " bonus " << c.bonus;
    EXPECT_EQ(reward.totalPoints, c.points) << NameOf(c.to);
  }
}

TEST(RankUpReward, EndingIntegerAndScrollTarget) {
  struct Case {
    const char* text;
    // The digits have to close the text, so "3a" gives -1, and a run too long for an int gives -1
    // instead of wrapping.
    int value;
  } cases[] = {{"", -1}, {"Silver3", 3}, {"abc", -1}, {"a12", 12}, {"3a", -1}, {"x99999999999", -1}};
  for (const Case& c : cases) EXPECT_EQ(ScreenRankUp::ExtractEndingInteger(c.text), c.value) << c.text;

  // Half the item's width (50) is added and half the viewport (200) taken off to centre the item.
  // That makes 365 of the 1000 units that lie outside the viewport, or 0.365.
  EXPECT_FLOAT_EQ(ScreenRankUp::ScrollTarget(15, 500, 0, 100, 400, 1400), (15 + 500 + 50 - 200) / 1000.0f);
  EXPECT_EQ(ScreenRankUp::ScrollTarget(15, 500, 0, 100, 400, 400), 0) << "content as wide as the viewport";
  EXPECT_EQ(ScreenRankUp::ScrollTarget(15, 500, 0, 100, 400, 300), 0) << "content narrower than the viewport";
  EXPECT_EQ(ScreenRankUp::CounterText(12345.4f), "<size=125%><sprite=0></size> 12,345");
}

// The rank-up panel wired like the scene's, with a badge strip of 30 badges.
class ScreenRankUpTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The installed service owns the object; this raw pointer is for reading the recorded events
    // and must not be used after TearDown.
    AnalyticsService::Install(std::unique_ptr<AnalyticsService>(analytics = new LocalAnalyticsService()));
    analytics->recordEvents = true;
    engine.Build([&] {
      GameObject* root = engine.CreateObject("ServiceRoot");
      auto* context = root->AddComponent<Context>();
      auto* configs = root->AddComponent<ConfigurableRoot>();
      configs->_playerRankConfig = AuthoredPlayerRankConfig();
      configs->_eggRewardsConfig = AuthoredEggRewardsConfig();
      context->_configurableRoot = configs;
      root->AddComponent<FirebaseManager>();
      root->AddComponent<TelegramShare>();
    });
    // ShellTest leaves this panel inactive, so the screen sleeps until a test shows it and Promote
    // can still prepare the profile.
    GameObject* panel = ui->_RankUpScreen.Get();
    engine.Build([&] {
      screen = panel->AddComponent<ScreenRankUp>();
      auto text = [&](const char* name, GameObject* parent) {
        return CreateUiObject(engine, name, parent ? parent : panel).AddComponent<Text>();
      };
      screen->_RankText = text("RankText", nullptr);
      GameObject* counter = &CreateUiObject(engine, "Counter", panel);
      screen->_FeathersText = text("FeathersText", counter);
      screen->_BigFeather = CreateUiObject(engine, "BigFeather", panel).AddComponent<Image>();
      GameObject* share = &CreateUiObject(engine, "Share", panel);
      share->AddComponent<Button>();
      screen->_ShareBtn = share;
      screen->_ShareText = text("ShareText", share);
      screen->_PointsContinue = &CreateUiObject(engine, "Done", panel);
      screen->_PointsOpenBtn = &CreateUiObject(engine, "Hint", panel);
      GameObject& strip = CreateUiObject(engine, "Strip", panel);
      strip.GetComponent<RectTransform>()->SetSizeDelta({400, 100});
      GameObject& content = CreateUiObject(engine, "Badges", &strip);
      auto* contentRect = content.GetComponent<RectTransform>();
      contentRect->SetAnchors({0, 0.5f}, {0, 0.5f});
      contentRect->SetPivot({0, 0.5f});
      contentRect->SetSizeDelta({100 * 30, 100});
      for (int i = 0; i < 30; ++i) {
        GameObject& badge = CreateUiObject(engine, "Badge", &content);
        auto* rect = badge.GetComponent<RectTransform>();
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetSizeDelta({100, 100});
        // Badge 13, the one for Gold2, therefore sits at 1350.
        rect->SetAnchoredPosition({100 * (i + 0.5f), 0});
      }
      auto* scroll = strip.AddComponent<ScrollRect>();
      scroll->content = contentRect;
      scroll->vertical = false;
      scroll->movementType = ScrollRect::MovementType::Unrestricted;
      screen->scrollRect = scroll;
      screen->content = contentRect;
      screen->Scroller = &strip;
    });
  }
  void TearDown() override {
    AnalyticsService::Install(nullptr);
    ShellTest::TearDown();
  }

  // Call this before showing the panel: the new rank and bonus come from the profile, the old rank
  // from the static field. The opening balance of 500 keeps the credited balance distinct from the
  // amount earned.
  void Promote(Rank from, Rank to, float bonus = 0) {
    PlayerProfile& profile = MakeProfile();
    profile._Feathers = 500;
    profile._CurrentRank = to;
    profile._CurrentFeathersBonus = bonus;
    GameConstants::ClassicMode::lastCurrentRank = from;
  }
  bool EventLogged(const std::string& name) {
    for (const auto& e : analytics->events)
      if (e.name == name) return true;
    return false;
  }

  ScreenRankUp* screen = nullptr;
  LocalAnalyticsService* analytics = nullptr;
};

// The credit and the save happen as the panel wakes, before any engine step, and stepping then
// plays the counter. The balance becomes 500 + 10000 = 10500, while the counter ends on the 10000
// earned.
TEST_F(ScreenRankUpTest, ShowingCreditsSavesAndCountsUp) {
  Promote(Rank::Bronze5, Rank::Silver5);
  ui->_RankUpScreen->SetActive(true);  // wakes the screen for the first time
  EXPECT_EQ(screen->_ShareText->GetText(),
            "<sprite=6> SHARE <voffset=0.1em><size=70%><sprite=7></size></voffset> +1000");
  EXPECT_FALSE(screen->_ShareBtn->ActiveSelf());
  EXPECT_EQ(App::m_PlayerProfile->_Feathers, 10500);
  EXPECT_EQ(screen->totalFeathers, 10000);
  EXPECT_EQ(screen->_RankText->GetText(), "Silver 5 RANK");
  EXPECT_TRUE(Logged("Tier upgrade! Total Feathers: 10000, Total Points: 10000"));
  // Saved at once with the credited balance.
  std::optional<JsonValue> stored = StoredProfileMember("_Feathers");
  ASSERT_TRUE(stored);
  EXPECT_EQ(Json::AsFloat(*stored), 10500.0f);
  EXPECT_FALSE(screen->_PointsContinue->ActiveSelf());
  engine.StepSeconds(1);
  EXPECT_FALSE(screen->_PointsContinue->ActiveSelf()) << "shown when the count-up ends";
  engine.StepSeconds(1.2);
  EXPECT_TRUE(screen->_PointsContinue->ActiveSelf());
  EXPECT_TRUE(screen->_PointsOpenBtn->ActiveSelf());
  EXPECT_EQ(screen->_FeathersText->GetText(), "<size=125%><sprite=0></size> 10,000");
}

TEST_F(ScreenRankUpTest, TheBadgeStripScrollsToTheNewRank) {
  Promote(Rank::Bronze1, Rank::Gold2);
  ui->_RankUpScreen->SetActive(true);
  // The duration follows the target's place in the strip, not the distance: Bronze1 to Gold2 is 9
  // tiers, but Gold2 is badge 13, so 0.1 + 1.3 = 1.4 s.
  EXPECT_FLOAT_EQ(screen->scrollDuration, 0.1f + 0.1f * 13);
  EXPECT_FALSE(screen->_BigFeather->GetGameObject().ActiveSelf());
  engine.StepSeconds(2);
  const float expected = (15 + (1350 - 0 + 50 - 200)) / (3000.0f - 400);
  EXPECT_NEAR(screen->scrollRect->GetHorizontalNormalizedPosition(), expected, 1e-3);

  screen->scrollRect->SetHorizontalNormalizedPosition(0);
  // Neither call may move the strip. Index 30 is one past the last badge, and a scroll to badge 0
  // would aim at (15 + 50 + 50 - 200) / 2600, about -0.033, so the check for 0 would notice it.
  screen->ScrollToObjectAndScale(0);
  screen->ScrollToObjectAndScale(30);
  engine.StepSeconds(0.5);
  EXPECT_EQ(screen->scrollRect->GetHorizontalNormalizedPosition(), 0);
}

TEST_F(ScreenRankUpTest, TheShareBonusAddsTheOfflineBonusOnceShared) {
  Promote(Rank::Bronze5, Rank::Bronze3);
  ui->_RankUpScreen->SetActive(true);
  engine.StepSeconds(2.5);
  screen->_ShareBtn->SetActive(true);  // the scene's wiring shows it
  screen->_ShareBtn->GetComponent<Button>()->onClick.Invoke();
  EXPECT_FALSE(screen->_ShareBtn->ActiveSelf());
  EXPECT_FALSE(screen->_PointsContinue->ActiveSelf());
  engine.StepSeconds(0.5);
  EXPECT_EQ(App::m_PlayerProfile->_Feathers, 500 + 2000) << "the bonus waits for the share";
  engine.StepSeconds(0.6);
  EXPECT_EQ(App::m_PlayerProfile->_Feathers, 500 + 2000 + 1000);
  EXPECT_TRUE(App::m_PlayerProfile->_DoneDailyLeaderboardShare);
  EXPECT_TRUE(EventLogged(ScreenRankUp::kShareEvent));
  EXPECT_EQ(screen->totalFeathers, 2000);
  engine.StepSeconds(0.6);
  EXPECT_EQ(screen->_FeathersText->GetText(), "<size=125%><sprite=0></size> 3,000");
  EXPECT_TRUE(screen->_PointsContinue->ActiveSelf());
}

// Shown over home (the round was left before it came), done closes the
// screen and leaves the player where they went: no load, no panel changed.
TEST_F(ScreenRankUpTest, DoneInHomeOnlyClosesTheScreen) {
  engine.Scenes().AddToBuild("Startup", [](Engine&) {});
  engine.Scenes().AddToBuild("Home", [](Engine&) {});
  // The index is the order of the AddToBuild calls, so 1 is Home.
  engine.Scenes().LoadScene(1);
  engine.Step();
  Promote(Rank::Bronze5, Rank::Bronze4);
  ui->_Home->SetActive(false);
  ui->_Currencies->SetActive(false);
  ui->_RankUpScreen->SetActive(true);
  screen->Done();
  engine.StepSeconds(1);
  EXPECT_FALSE(ui->_RankUpScreen->ActiveSelf());
  EXPECT_FALSE(ui->_Home->ActiveSelf());
  EXPECT_FALSE(ui->_Currencies->ActiveSelf());
  EXPECT_FALSE(Logged("no scene loader"));
}

}  // namespace
}  // namespace tuvari::test
