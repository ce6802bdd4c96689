/*
 * Tests the prize wheel in two layers: first the pure angle, sector and multiply functions, then
 * spins of a physics body inside the window. A spin runs from the button, through a free spin or a
 * payment, to the body turning and slowing down; half a second after it stops, the landing sector
 * multiplies the amount. Close pays that amount into the feathers and hides the window. A running
 * spin and an open payment both block the two buttons, and the tests press them in each state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_particle_burst.h"
#include "meta/spin_wheel_window.h"
#include "tests/meta/egg_screens_fixture.h"

namespace tuvari::test {
namespace {

using Sectors = std::vector<WheelRewardMultiplier>;

// Whole turns drop out either way: 3645.5 is ten turns and 45.5, and -90 becomes 270. The -1e-6
// row matters because adding 360 to it in floats rounds to 360 itself, which has to come out as 0.
TEST(SpinWheelSectors, StopAnglesAreBroughtIntoOneTurn) {
  struct Case {
    float degrees, normalised;
  } cases[] = {{45, 45}, {405, 45}, {-90, 270}, {720, 0}, {3645.5f, 45.5f}, {-1e-6f, 0}, {359.5f, 359.5f}};
  for (const Case& c : cases) EXPECT_NEAR(SpinWheelWindow::NormalizeAngle(c.degrees), c.normalised, 1e-3f) << c.degrees;
}

TEST(SpinWheelSectors, TheFirstSectorStrictlyHoldingTheAngleMultiplies) {
  // The third sector overlaps the second to show that list order decides: at 100 degrees both hold
  // the angle and 0.5 wins, so 7 becomes 3.5 and then 3. At 90, the shared edge, neither of the
  // first two matches and the amount stays at 100.
  const Sectors sectors = {{0, 90, 2}, {90, 180, 0.5f}, {95, 135, 9}};
  struct Case {
    float angle;
    int amount, result;
  } cases[] = {{45, 100, 200}, {135, 100, 50}, {90, 100, 100}, {0, 100, 100}, {200, 100, 100}, {100, 7, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(SpinWheelWindow::Multiply(c.amount, SpinWheelWindow::MultiplierAt(sectors, c.angle)), c.result) << c.angle;
  EXPECT_EQ(SpinWheelWindow::MultiplierAt({}, 10), 1);
}

TEST(SpinWheelSectors, TheProductIsTakenInFloatsAndTruncated) {
  struct Case {
    int amount;
    float multiplier;
    int result;
    const char* why;
  } cases[] = {
      {10, 0.7f, 7, "6.99999988 in doubles, 7 in floats"},
      {100, 1.3f, 130, "129.999995 in doubles, 130 in floats"},
      {7, 1.5f, 10, "10.5 truncated"},
      {-7, 1.5f, -10, "toward zero"},
      {3, 0.1f, 0, "below one"},
      {16'777'217, 1, 16'777'216, "the amount as a float"},
      {2'000'000'000, 2, INT_MAX, "paid spins stop at the int range"},
      {-2'000'000'000, 2, INT_MIN, "and below it"},
      {100, std::numeric_limits<float>::infinity(), INT_MAX, "an endless multiplier"},
      {100, std::numeric_limits<float>::quiet_NaN(), 0, "no number"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpinWheelWindow::Multiply(c.amount, c.multiplier), c.result) << c.why;
}

// The wheel on the switchboard's wheel panel, with a free-turning body.
class SpinWheelTest : public EggScreensTest {
 protected:
  void SetUp() override {
    EggScreensTest::SetUp();
    engine.Build([&] {
      GameObject& panel = CreateUiObject(engine, "WheelWindow", nullptr);
      panel.SetActive(false);
      wheel = panel.AddComponent<SpinWheelWindow>();
      GameObject& disc = CreateUiObject(engine, "Wheel", &panel);
      body = disc.AddComponent<Rigidbody2D>();
      // Without gravity or drag, the window's own rotate power, stop power and speed limit decide
      // how the disc turns.
      body->SetGravityScale(0);
      body->SetAngularDrag(0);
      wheel->_rigidbody2D = body;
      wheel->_rotatePower = 175;
      wheel->_stopPower = 300;
      // The range from 180 to 360 is left uncovered on purpose for landings that keep the amount.
      wheel->_multipliers = {{0, 90, 2}, {90, 180, 0.5f}};
      wheel->_currentScoreText = CreateUiObject(engine, "Score", &panel).AddComponent<Text>();
      wheel->_spinButton = CreateUiObject(engine, "Spin", &panel).AddComponent<Button>();
      wheel->_spinButtonText = CreateUiObject(engine, "SpinText", &panel).AddComponent<Text>();
      wheel->_closeButton = CreateUiObject(engine, "Close", &panel).AddComponent<Button>();
      wheel->_particleEffect = CreateUiObject(engine, "Burst", &panel).AddComponent<UiParticleBurst>();
      // Otherwise showing the window could start the burst, and IsPlaying would say nothing about
      // the payout.
      wheel->_particleEffect->playOnEnable = false;
      wheel->OnHiddenAction.Add([this](int amount) { hidden.push_back(amount); });
      ui->_wheelWindow = &panel;
    });
    Profile()._Feathers = 1000;
  }
  // Amount and free spins are set before the window is activated. Calling it again on an open
  // window resets both, so one test can run several independent spins.
  void Show(int score, int spins) {
    wheel->Initialize(score, spins);
    wheel->GetGameObject().SetActive(true);
    engine.Step();  // starts: the buttons are bound
  }
  void Spin() { wheel->_spinButton->onClick.Invoke(); }
  void Close() { wheel->_closeButton->onClick.Invoke(); }
  // Steps until the spin's reward is applied.
  bool Settle(double seconds = 10) {
    // The limit is in game seconds and keeps a spin that never ends from hanging the test; the
    // result is then false, so callers assert on it.
    const double end = engine.GetTime().gameTime + seconds;
    while (wheel->_isOnAction && engine.GetTime().gameTime < end) engine.Step();
    return !wheel->_isOnAction;
  }
  float StopAngle() const { return body->GetTransform().GetEulerAngles().z; }
  std::string Label() const { return wheel->_spinButtonText->GetText(); }

  SpinWheelWindow* wheel = nullptr;
  Rigidbody2D* body = nullptr;
  std::vector<int> hidden;
};

TEST_F(SpinWheelTest, AFreeSpinTurnsSlowsStopsAndMultipliesHalfASecondLater) {
  Show(100, 1);
  EXPECT_EQ(Label(), "SPIN");
  EXPECT_EQ(wheel->_currentScoreText->GetText(), "100 <sprite=0>");
  Close();
  EXPECT_TRUE(hidden.empty()) << "the close button does nothing while a free spin is left";
  EXPECT_EQ(Profile()._Feathers, 1000);

  Spin();
  EXPECT_TRUE(wheel->_isOnAction);
  // A free spin is used up by the click, not by the landing.
  EXPECT_EQ(wheel->_numberOfActions, 0);
  EXPECT_EQ(Label(), "SPIN") << "the label waits for the reward";
  engine.StepFrames(3);
  EXPECT_GT(body->GetAngularVelocity(), 1000);
  EXPECT_LE(body->GetAngularVelocity(), SpinWheelWindow::kMaxAngularVelocity);
  Spin();  // clicks during a spin are ignored
  Close();
  EXPECT_EQ(wheel->_numberOfActions, 0);
  EXPECT_TRUE(hidden.empty());

  while (body->GetAngularVelocity() > 0) engine.Step();
  const double stopped = engine.GetTime().gameTime;
  EXPECT_GT(StopAngle(), 360) << "the body's turns add up on the transform";
  ASSERT_TRUE(Settle());
  EXPECT_NEAR(engine.GetTime().gameTime - stopped, 0.5, 0.05);
  const float landing = SpinWheelWindow::NormalizeAngle(StopAngle());
  // Mirrors the sector table of the fixture with strict comparisons, so a landing on an edge
  // expects the unchanged 100.
  const int expected = landing > 0 && landing < 90 ? 200 : landing > 90 && landing < 180 ? 50 : 100;
  EXPECT_EQ(wheel->_currentScore, expected) << "landed at " << landing;
  EXPECT_EQ(Label(), "100 <sprite=1> = SPIN");
  EXPECT_TRUE(spends.empty()) << "the first spin is free";
}

TEST_F(SpinWheelTest, TheLandingSectorPicksTheMultiplier) {
  // The body rests where it last stopped, so a start angle moves the landing.
  // One spin's turn varies by a few degrees with where the physics steps
  // fall between the frames; the targets keep clear of the sector edges.
  Show(100, 1);
  Spin();
  ASSERT_TRUE(Settle());
  const float turn = StopAngle();  // one spin's turn from 0
  struct Case {
    float landing;  // degrees, where the wheel should come to rest
    int result;
  } cases[] = {{45, 200}, {135, 50}, {60, 200}, {120, 50}, {250, 100}, {300, 100}};
  for (const Case& c : cases) {
    // Starting at landing minus turn makes a spin of the same length end near the landing. If a
    // spin turned 1000 degrees, a start of 45 - 1000 = -955 would end at 45. The tolerance of 15
    // below keeps the result within the intended sector, for example 105 to 135 for 120.
    body->GetTransform().SetEulerAngles({0, 0, c.landing - turn});
    engine.Step();
    Show(100, 1);
    Spin();
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(SpinWheelWindow::NormalizeAngle(StopAngle()), c.landing, 15) << c.landing;
    EXPECT_EQ(wheel->_currentScore, c.result) << c.landing;
  }
}

TEST_F(SpinWheelTest, AStopExactlyOnASectorEdgeLeavesTheAmount) {
  Show(100, 0);
  // 1170 degrees reduces to exactly 90, which no sector strictly holds. The -675 further down
  // reduces to 45, in the doubling sector.
  body->GetTransform().SetEulerAngles({0, 0, 90 + 3 * 360});
  wheel->CalculateReward();
  EXPECT_EQ(wheel->_currentScore, 100);
  body->GetTransform().SetEulerAngles({0, 0, 45 - 2 * 360});
  wheel->CalculateReward();
  EXPECT_EQ(wheel->_currentScore, 200);
  wheel->CalculateReward();
  EXPECT_EQ(wheel->_currentScore, 400) << "the amount compounds";
}

TEST_F(SpinWheelTest, AVelocityAbove1440IsClampedOnTheNextFrame) {
  // No spin is started, so the limit is applied by the window's frame update and not by the spin
  // itself.
  Show(100, 1);
  body->SetAngularVelocity(2000);
  engine.Step();
  EXPECT_FLOAT_EQ(body->GetAngularVelocity(), 1440);
}

TEST_F(SpinWheelTest, PaidSpinsSpendGemsAndAFailedSpendLeavesTheWheelIdle) {
  Show(100, 0);
  EXPECT_EQ(Label(), "100 <sprite=1> = SPIN");
  // The spend is refused. The spin counter has to stay at 0, because a paid spin is counted only
  // once the payment succeeds.
  answer = false;
  Spin();
  EXPECT_EQ(spends, std::vector<std::string>{"economy_item.spin_wheel"});
  EXPECT_TRUE(Logged("NEED TO OPEN SHOP"));
  EXPECT_FALSE(wheel->_isOnAction);
  EXPECT_EQ(wheel->_numberOfActions, 0);

  answer = true;
  Spin();
  EXPECT_TRUE(wheel->_isOnAction);
  EXPECT_EQ(wheel->_numberOfActions, -1) << "paid spins go below zero";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(spends.size(), 2u);
}

TEST_F(SpinWheelTest, WhileAPaymentIsOpenNeitherSpinNorCloseActs) {
  Show(100, 0);
  answer.reset();  // the spend answers later
  Spin();
  Spin();
  Close();
  EXPECT_EQ(spends.size(), 1u) << "one payment for one spin";
  EXPECT_TRUE(wheel->IsPaying());
  EXPECT_EQ(Profile()._Feathers, 1000) << "no payout while the spin is being paid";
  // The payment answers here, and the step lets the waiting spin go on. The two earlier presses
  // must not have queued anything more.
  pending.TrySetResult(true);
  engine.Step();
  EXPECT_TRUE(wheel->_isOnAction);
  EXPECT_FALSE(wheel->IsPaying());
}

TEST_F(SpinWheelTest, CloseCollectsOnceCountsTheBarSavesAndHides) {
  // With 250 won the balance goes to 750 at the first press, and the bar catches up later. The
  // hidden callback receives the 250 won, not the new balance.
  Profile()._Feathers = 500;
  Show(250, 0);
  Close();
  Close();  // a second press during the payout pays nothing more
  Spin();
  EXPECT_EQ(Profile()._Feathers, 750);
  EXPECT_TRUE(spends.empty());
  ASSERT_TRUE(StoredProfileMember("_Feathers"));
  EXPECT_EQ(Json::AsFloat(*StoredProfileMember("_Feathers")), 750) << "saved at once";
  EXPECT_TRUE(wheel->_particleEffect->IsPlaying());
  engine.StepSeconds(0.5);
  EXPECT_EQ(ui->_FeatherText->GetText(), "500") << "the count starts after 0.6 s";
  EXPECT_TRUE(hidden.empty());
  engine.StepSeconds(1.2);
  EXPECT_EQ(ui->_FeatherText->GetText(), "750");
  EXPECT_EQ(hidden, std::vector<int>{250});
  EXPECT_FALSE(wheel->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace tuvari::test
