/*
 * Checks the bar that shows gems and feathers: what its texts read, when the gem part is hidden,
 * how the gem burst starts and that a destroyed bar leaves the backend event. SetUp wires the bar
 * without a GemText; ShowBar adds one and turns the panel on, so a test sets the profile and the
 * gem record first. A change made while the bar is up shows at the next showing or once
 * `gotUserData` is raised.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "meta/gem_text.h"
#include "meta/panel.h"
#include "meta/top_currency.h"
#include "services/api_manager.h"
#include "tests/meta/shell_fixture.h"

namespace tuvari::test {
namespace {

// The currency bar on the switchboard's `Currencies` panel: the feather text,
// the gem part with its text and burst, and an inactive backend client whose
// record a test fills.
class CurrencyBarTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    profile = &MakeProfile();
    engine.Build([&] {
      GameObject* backend = engine.CreateObject("Backend");
      api = backend->AddComponent<ApiManager>();
      backend->SetActive(false);
      GameObject* bar = ui->_Currencies.Get();
      top = bar->AddComponent<TopCurrency>();
      ui->_FeatherText = CreateUiObject(engine, "FeatherText", bar).AddComponent<Text>();
      gems = &CreateUiObject(engine, "Gems", bar);
      gemLabel = CreateUiObject(engine, "GemText", gems).AddComponent<Text>();
      // A text no gem count produces, so a test that later reads "0" knows it was written by the
      // component.
      gemLabel->SetText("built-in");
      GameObject& burst = CreateUiObject(engine, "GemSpend", gems);
      spend = burst.AddComponent<UiParticleBurst>();
      burst.SetActive(false);
      top->_Gems = gems;
      top->_GemSpend = spend;
    });
  }
  // Replaces the record without raising `gotUserData`; a bar already shown needs the event as well
  // before its text follows.
  void GiveGems(int count) {
    ApiManager::User user;
    user.currency.gems = count;
    api->userData = user;
  }
  // The gem text wakes with the bar, as it does under the persistent interface.
  void ShowBar() {
    // Each call adds another GemText, so call ShowBar once per test and use SetPanel to show the
    // bar again.
    gemLabel->GetGameObject().AddComponent<GemText>();
    SetPanel(ui->_Currencies, true);
  }

  PlayerProfile* profile = nullptr;
  ApiManager* api = nullptr;
  TopCurrency* top = nullptr;
  GameObject* gems = nullptr;
  Text* gemLabel = nullptr;
  UiParticleBurst* spend = nullptr;
};

TEST_F(CurrencyBarTest, AReturningPlayerSeesGemsAndFeathersAtOnce) {
  profile->_FirstCrack = false;
  profile->_Feathers = 12345.9f;
  GiveGems(2500);
  ShowBar();
  EXPECT_TRUE(gems->ActiveSelf());
  // 2500 / 1000 prints as 2.5K with no padding zero; 40 is under a thousand and prints plain.
  EXPECT_EQ(gemLabel->GetText(), "2.5K");
  EXPECT_EQ(ui->_FeatherText->GetText(), "12.35K");  // 12,345 in the K form
  GiveGems(40);
  api->gotUserData.Raise();
  EXPECT_EQ(gemLabel->GetText(), "40");
}

TEST_F(CurrencyBarTest, WithoutARecordTheGemsReadZero) {
  profile->_FirstCrack = false;
  ShowBar();
  EXPECT_EQ(gemLabel->GetText(), "0");
}

TEST_F(CurrencyBarTest, AFirstTimePlayerHasTheGemPartHidden) {
  ShowBar();
  EXPECT_FALSE(gems->ActiveSelf());
  // The flag is read again only at the next showing or backend answer.
  profile->_FirstCrack = false;
  EXPECT_FALSE(gems->ActiveSelf());
  api->gotUserData.Raise();
  EXPECT_TRUE(gems->ActiveSelf());
  profile->_FirstCrack = true;
  SetPanel(ui->_Currencies, false);
  SetPanel(ui->_Currencies, true);
  EXPECT_FALSE(gems->ActiveSelf());
}

TEST_F(CurrencyBarTest, AGemTextWakingOnAFirstLaunchCountsUpAfterADelay) {
  // 300 is below the K form, so std::stoi can read the running count: still 0 after 0.7 s, under
  // way at 1.3 s, ended by 1.9 s.
  GiveGems(300);
  Text* text = CreateUiObject(engine, "LooseGemText", nullptr).AddComponent<Text>();
  text->GetGameObject().AddComponent<GemText>();
  engine.StepSeconds(0.7);
  EXPECT_EQ(text->GetText(), "0");
  engine.StepSeconds(0.6);
  const int midway = std::stoi(text->GetText());
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 300);
  engine.StepSeconds(0.6);
  EXPECT_EQ(text->GetText(), "300");
}

TEST_F(CurrencyBarTest, ADestroyedBarNoLongerListensToTheBackend) {
  ShowBar();
  // Compared with the count just before, as the bar need not be the sole listener; exactly one
  // must leave.
  const size_t listeners = api->gotUserData.Count();
  engine.Destroy(top);
  engine.Step();
  EXPECT_EQ(api->gotUserData.Count(), listeners - 1);
}

TEST_F(CurrencyBarTest, TheGemBurstFliesToItsTargetAndPlaysAgainWhenStillOn) {
  profile->_FirstCrack = false;
  ShowBar();
  RectTransform& target = *CreateUiObject(engine, "Target", ui->_Home.Get()).GetComponent<RectTransform>();
  top->DoGemEffect(target);
  EXPECT_TRUE(spend->GetGameObject().ActiveSelf());
  EXPECT_EQ(spend->attractor.Get(), &target);
  EXPECT_TRUE(spend->IsPlaying());
  // The object stays active after Stop, so the second call has to restart the burst without the
  // help of an activation.
  spend->Stop(true);
  top->DoGemEffect(target);
  EXPECT_TRUE(spend->IsPlaying());
}

}  // namespace
}  // namespace tuvari::test
