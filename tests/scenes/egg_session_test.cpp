/*
 * Follows egg rewards from their trigger to the balance: a trophy egg after a won round, a
 * login-streak egg claimed from the panel, and an egg whose amount goes through the multiplier
 * wheel. Each test reads the balance just before the payout and checks the difference, so feathers
 * earned on the way do not matter. The screens animate, so the steps wait on a condition or move
 * game time forward before the next tap.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/extension_methods.h"
#include "foundation/service_root.h"
#include "gameplay/cheats.h"
#include "meta/egg_reward_controller.h"
#include "meta/egg_reward_window.h"
#include "meta/login_streak.h"
#include "meta/spin_wheel_window.h"
#include "meta/streak_screen.h"
#include "player/game_tracker.h"
#include "player/stats.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

class EggSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LaunchHome());
  }
  bool EggScreenShown() { return Shown(Ui()._StreakEarning); }
  // A missing object or one without a text gives an empty string, so a failed lookup shows up as a
  // mismatch instead of a crash.
  std::string TextOf(const char* name) {
    GameObject* object = engine.Find(name);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "";
  }
  // Two taps on the egg, then the count and the continue tap.
  bool OpenAndCollectEgg() {
    // The first tap cracks the egg and the second opens it; if either finds no button, the helper
    // stops there.
    if (!Click("StreakEggButton") || !Click("StreakEggButton")) return false;
    if (!StepUntil([this] { return engine.Find("StreakContinueButton") != nullptr; }, 3)) return false;
    return Click("StreakContinueButton");
  }
};

TEST_F(EggSessionTest, TheDeveloperWinShowsTheTrophyEggAndContinueStartsTheNextRound) {
  ASSERT_TRUE(PlayClassic());
  Profile()._Vendor = "notcoin";
  const float before = Profile()._Feathers;
  engine.CreateObject("Cheats")->AddComponent<Cheats>()->WinGame();
  engine.StepSeconds(1.4);
  EXPECT_FALSE(EggScreenShown()) << "1.5 s after the win";
  // Together with the 1.4 s already stepped this allows up to 1.7 s, which brackets the 1.5 s
  // delay from both sides.
  ASSERT_TRUE(StepUntil([this] { return EggScreenShown(); }, 0.3));
  EXPECT_FALSE(GameController::RoundIsPlaying());
  EXPECT_EQ(Ui()._StreakEarning->GetComponent<StreakScreen>()->rewardType, EggRewardType::Trophy);
  EXPECT_FALSE(Shown(Ui()._Navigation));
  EXPECT_FALSE(Shown(Ui()._GameplayUI));

  ASSERT_TRUE(Click("StreakEggButton"));
  EXPECT_EQ(Profile()._Feathers, before) << "the first tap cracks the egg";
  ASSERT_TRUE(Click("StreakEggButton"));
  EXPECT_EQ(Profile()._Feathers, before + 100) << "a Bronze 5 trophy egg";
  EXPECT_FALSE(Click("StreakEggButton")) << "the open egg takes no tap";
  ASSERT_TRUE(StepUntil([this] { return engine.Find("StreakContinueButton") != nullptr; }, 2.1));
  EXPECT_EQ(TextOf("StreakFeathersText"), "<size=125%><sprite=0></size> 100");
  EXPECT_EQ(Profile()._GameTracker->GetStatValue(StatType::TotalEggs), 1);
  EXPECT_EQ(Profile()._TaskBatch, std::vector<std::string>{"OpenAnEgg"});

  // Clearing the log here means the message found below was written by the continue tap.
  Log::ClearHistory();
  ASSERT_TRUE(Click("StreakContinueButton"));
  EXPECT_FALSE(EggScreenShown());
  EXPECT_TRUE(Logged("Sent metadata"));
  // The first load was the round just won, so a count of 2 means that a new round has been loaded.
  ASSERT_TRUE(StepUntil([this] { return Loaded("Trophy") == 2; }) && Settle());
  EXPECT_EQ(ActiveScene(), "Trophy");
  EXPECT_FALSE(Shown(Ui()._Navigation));
}

TEST_F(EggSessionTest, AfterARoundTheStreakClaimPaysTheEggByTheDaysAndReadiesTheNext) {
  ASSERT_TRUE(LoginStreakOf(10));

  ASSERT_TRUE(PlayClassic());
  Die(3);
  ASSERT_TRUE(StepUntil([this] { return Loaded("Trophy") == 2; }) && Settle());
  ASSERT_TRUE(Click("HomeButton"));
  ASSERT_TRUE(ReachScene("Home") && ReachHome());

  LoginStreak::ShowPanel();  // the earn page's login-streak row
  engine.Step();
  EXPECT_EQ(TextOf("StreakDays0"), "READY!");
  // A streak of 10 is already past day 7, yet this row still shows its day. It turns to READY!
  // only after the first row has been claimed, so the rows open one after another.
  EXPECT_EQ(TextOf("StreakDays1"), "DAY 7");
  const float before = Profile()._Feathers;
  ASSERT_TRUE(Click("StreakClaimButton"));
  EXPECT_TRUE(Profile()._Streaks[0]);
  EXPECT_TRUE(EventLogged("claimed_streak_d3"));
  ASSERT_TRUE(EggScreenShown());
  EXPECT_FALSE(Shown(Ui()._Navigation));
  EXPECT_FALSE(Shown(Ui()._Currencies));

  ASSERT_TRUE(OpenAndCollectEgg());
  // 2100 is 420 taken five times.
  EXPECT_EQ(Profile()._Feathers, before + 2100) << "a streak of 10 pays x5";
  EXPECT_FALSE(EggScreenShown());
  EXPECT_TRUE(Shown(Ui()._Navigation)) << "the bars come back with the screen's close";
  EXPECT_TRUE(Shown(Ui()._Currencies));
  EXPECT_EQ(TextOf("StreakDays1"), "READY!");
  EXPECT_TRUE(Shown(Handle<GameObject>(engine.Find("StreakCheck0"))));
  // The feather label is given a second to catch up with the balance.
  engine.StepSeconds(1);
  EXPECT_EQ(TextOf("FeatherText"), ExtensionMethods::FormatScore(Profile()._Feathers));
}

// The assembled wheel: the sector under the pointer is the one that multiplies.
TEST_F(EggSessionTest, TheWheelOfTheEggWindowMultipliesByItsLandingSector) {
  Context* context = Context::Instance.Get();
  EggRewardController* controller = context->GetEggRewardController();
  // Replaces the generated rewards with a single one of 40, so the score that reaches the wheel is
  // known in advance.
  controller->_generatedReward.assign({{40, true}});
  EggRewardWindow* window = Ui()._eggRewardWindow.Get();
  window->GetGameObject().SetActive(true);
  window->Initialize(6, false);
  int hides = 0;
  window->OnHideAction.Add([&] { ++hides; });
  engine.StepSeconds(1.2);
  ASSERT_TRUE(Click("RewardEgg0"));
  SpinWheelWindow* wheel = Ui()._wheelWindow->GetComponent<SpinWheelWindow>();
  ASSERT_TRUE(StepUntil([&] { return Shown(Ui()._wheelWindow); }, 3));
  engine.Step();  // the wheel binds its buttons when it starts
  EXPECT_EQ(wheel->_currentScore, 40);
  EXPECT_EQ(TextOf("WheelSpinText"), "SPIN");

  // A second tally kept by the test; each spin multiplies the result of the one before, so a x2
  // followed by a x1.5 would take 40 to 80 and then to 120.
  int amount = 40;
  for (int spin = 0; spin < 3; ++spin) {
    ASSERT_TRUE(Click("WheelSpinButton"));
    // The landing angle is read only once the wheel reports that its action is over; before that
    // it could still be turning.
    ASSERT_TRUE(StepUntil([&] { return !wheel->_isOnAction; }, 8)) << spin;
    const float landing = SpinWheelWindow::NormalizeAngle(wheel->_rigidbody2D->GetTransform().GetEulerAngles().z);
    amount = SpinWheelWindow::Multiply(amount, SpinWheelWindow::MultiplierAt(wheel->_multipliers, landing));
    EXPECT_EQ(wheel->_currentScore, amount) << "spin " << spin << " landed at " << landing;
    // The label nearest the pointer (straight up from the centre) names the multiplier.
    GameObject* top = nullptr;
    // Lower than any sine, so the first label always becomes the first candidate.
    float best = -2;
    for (int i = 0; i < 8; ++i) {
      GameObject* label = engine.Find("WheelSector" + std::to_string(i));
      ASSERT_NE(label, nullptr);
      const Vector2 at = label->GetComponent<RectTransform>()->GetAnchoredPosition();
      // The label's position gives its angle on the unturned wheel, and adding the landing angle
      // turns it with the wheel. The sine is then its height on a unit circle: a label at 30
      // degrees on a wheel turned by 60 ends at 90, with a height of 1, right under the pointer.
      const float height = std::sin(std::atan2(at.y, at.x) + landing * Mathf::Deg2Rad);
      if (height > best) {
        best = height;
        top = label;
      }
    }
    ASSERT_NE(top, nullptr);
    const float multiplier = SpinWheelWindow::MultiplierAt(wheel->_multipliers, landing);
    // 1.5 is spelled out because the cast to int would cut it to 1; the cast keeps the zeros of
    // to_string off whole multipliers. The equality test is exact, as 1.5 has an exact float
    // value.
    std::string expected = multiplier == 1.5f ? "x1.5" : "x" + std::to_string(static_cast<int>(multiplier));
    EXPECT_EQ(top->GetComponent<Text>()->GetText(), expected) << "spin " << spin;
    EXPECT_EQ(TextOf("WheelSpinText"), "100 <sprite=1> = SPIN");
  }
  // Read after the last spin, so the difference below is what closing the wheel pays: the final
  // score, in one sum.
  const float before = Profile()._Feathers;
  ASSERT_TRUE(Click("WheelCloseButton"));
  EXPECT_EQ(Profile()._Feathers, before + amount);
  // Closing the wheel also ends the egg window behind it, which reports its hiding once.
  ASSERT_TRUE(StepUntil([&] { return hides == 1; }, 2));
  EXPECT_FALSE(Shown(Ui()._wheelWindow));
  EXPECT_EQ(window->_totalFeathersCollected, amount);
}

}  // namespace
}  // namespace tuvari::test
