/*
 * Plays the egg reward window from opening to payout: rewards queued on the controller are handed
 * out as eggs are tapped, added to a running total that starts at the round score, and paid into
 * the profile when the player continues or the spin wheel closes. Tests call Queue, then Open,
 * then Tap or Continue, and wait with Opened, since the window ignores taps while an egg cracks.
 * The inherited fixture records gem spends and answers them with `answer`, or holds them open in
 * `pending` when that is empty.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_particle_burst.h"
#include "gameplay/score_controller.h"
#include "meta/egg_reward_view.h"
#include "meta/egg_reward_window.h"
#include "meta/spin_wheel_window.h"
#include "tests/meta/egg_screens_fixture.h"

namespace tuvari::test {
namespace {

using Reward = RewardGenerator::EggReward;

// The egg window with six wired eggs, the spin wheel (a resting body whose
// angle 0 lies in a x3 sector) and a round score.
class EggRewardWindowTest : public EggScreensTest {
 protected:
  // The score of 12 and the balance of 500 recur in the expected numbers: one egg of 50 makes a
  // total of 62 and a balance of 562. The panel is switched off before the window is added, so its
  // start waits for Open.
  void SetUp() override {
    EggScreensTest::SetUp();
    engine.Build([&] {
      engine.CreateObject("Score")->AddComponent<ScoreController>()->score = 12;
      GameObject& panel = CreateUiObject(engine, "EggRewardWindow", nullptr);
      panel.SetActive(false);
      window = panel.AddComponent<EggRewardWindow>();
      for (int i = 0; i < 6; ++i) window->eggs.push_back(BuildEgg(panel, i));
      window->_button = CreateUiObject(engine, "Continue", &panel).AddComponent<Button>();
      window->_buttonText = CreateUiObject(engine, "ContinueText", &panel).AddComponent<Text>();
      window->_helpText = CreateUiObject(engine, "Help", &panel).AddComponent<Text>();
      window->_currentScoreText = CreateUiObject(engine, "Total", &panel).AddComponent<Text>();
      window->header = CreateUiObject(engine, "Header", &panel).AddComponent<Image>();
      window->headerSprites = {std::make_shared<Sprite>()};
      window->_Attractor = Burst(panel, "Attractor");
      window->_feathersParticles = Burst(panel, "Payout");
      window->OnHideAction.Add([this] { ++hides; });
      ui->_eggRewardWindow = window;
      BuildWheel();
    });
    Profile()._Feathers = 500;
  }
  // The bursts do not play by themselves when their object turns on, and the short lifetime keeps
  // the waits in these tests small.
  UiParticleBurst* Burst(GameObject& parent, const char* name, float lifetime = 0.3f) {
    auto* burst = CreateUiObject(engine, name, &parent).AddComponent<UiParticleBurst>();
    burst->playOnEnable = false;
    burst->lifetime = lifetime;
    return burst;
  }
  // Fill and back pictures hang under the "Closed" object, so switching that one off hides the
  // whole closed egg; cracks, smoke and text are its siblings and are switched separately.
  EggRewardView* BuildEgg(GameObject& panel, int i) {
    GameObject& root = CreateUiObject(engine, "Egg" + std::to_string(i), &panel);
    auto* view = root.AddComponent<EggRewardView>();
    view->button = root.AddComponent<Button>();
    view->egg = &CreateUiObject(engine, "Closed", &root);
    view->fillImage = CreateUiObject(engine, "Fill", view->egg.Get()).AddComponent<Image>();
    view->backGroundImage = CreateUiObject(engine, "Back", view->egg.Get()).AddComponent<Image>();
    view->crack1 = &CreateUiObject(engine, "Crack1", &root);
    view->crack2 = &CreateUiObject(engine, "Crack2", &root);
    view->smoke = &CreateUiObject(engine, "Smoke", &root);
    view->_potentialScoreText = CreateUiObject(engine, "Feathers", &root).AddComponent<Text>();
    view->_smokeEggParticles = Burst(root, "Idle");
    view->_crackEggParticles = Burst(root, "Crack");
    view->_feathersCollectedParticles = Burst(root, "FeathersBurst");
    return view;
  }
  // Without gravity the body keeps its angle of 0, which lies between -1 and 1, so a spin that
  // adds no turn lands on x3.
  void BuildWheel() {
    GameObject& panel = CreateUiObject(engine, "WheelWindow", nullptr);
    panel.SetActive(false);
    wheel = panel.AddComponent<SpinWheelWindow>();
    auto* body = CreateUiObject(engine, "Wheel", &panel).AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    wheel->_rigidbody2D = body;
    wheel->_multipliers = {{-1, 1, 3}};
    ui->_wheelWindow = &panel;
  }
  // Replaces what was queued and does not append to it.
  void Queue(std::initializer_list<Reward> rewards) { controller->_generatedReward.assign(rewards); }
  // The step at the end is required: the tap listeners are bound in start, so a Tap before it
  // would reach nobody.
  void Open(int count = 6, bool isWin = false) {
    window->GetGameObject().SetActive(true);
    window->Initialize(count, isWin);
    engine.Step();  // starts: the taps are bound
  }
  // Raises the click event directly and not through a pointer press, so a tap that must be refused
  // has to be refused by the window.
  void Tap(int i) { window->eggs[i]->button->onClick.Invoke(); }
  void Continue() { window->_button->onClick.Invoke(); }
  // Steps until the crack animation has ended.
  bool Opened(double seconds = 5) {
    // The deadline turns a lock that never clears into a false result and not an endless loop.
    const double end = engine.GetTime().gameTime + seconds;
    while (window->_isLocked && engine.GetTime().gameTime < end) engine.Step();
    return !window->_isLocked;
  }
  EggRewardView& View(int i) { return *window->eggs[i]; }
  bool EggOpen(int i) { return !View(i).egg->ActiveSelf() && View(i).smoke->ActiveSelf(); }

  EggRewardWindow* window = nullptr;
  SpinWheelWindow* wheel = nullptr;
  int hides = 0;
};

// Four of the six views are used and the other two are switched off. The first egg is free, which
// is why the button asks for a tap and cannot be pressed yet.
TEST_F(EggRewardWindowTest, AShowingStartsWithTheScoreClosedEggsAndTheirGrowIn) {
  Queue({{50, false}});
  Open(4);
  EXPECT_EQ(window->_totalFeathersCollected, 12);
  EXPECT_EQ(window->_currentScoreText->GetText(), "12 <sprite=0>");
  EXPECT_EQ(window->_freeEggsCount, 1);
  EXPECT_EQ(window->_unusedEggViewFlags, std::vector<int>(4, 0));
  EXPECT_EQ(window->_buttonText->GetText(), "TAP ON EGG TO OPEN");
  EXPECT_FALSE(window->_button->interactable);
  EXPECT_FALSE(window->_helpText->GetGameObject().ActiveSelf());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(View(i).GetGameObject().ActiveSelf(), i < 4) << i;
  EXPECT_EQ(View(3)._viewIndex, 3);
  EXPECT_TRUE(View(0).egg->ActiveSelf());
  EXPECT_FALSE(View(0).crack1->ActiveSelf() || View(0).smoke->ActiveSelf());
  EXPECT_EQ(View(0).GetTransform().GetLocalScale().x, 0);
  engine.StepSeconds(0.45);
  EXPECT_EQ(View(0).GetTransform().GetLocalScale().x, 0) << "the eggs grow in after 0.5 s";
  engine.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(View(0).GetTransform().GetLocalScale().x, 0.5f);
  EXPECT_EQ(View(3).GetTransform().GetLocalScale().x, 0) << "0.1 s later per egg";
  // Egg 3 starts at 0.5 + 3 × 0.1 = 0.8 s, after the check at 0.75 s. By 1.15 s it has reached its
  // full scale of 0.5.
  engine.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(View(3).GetTransform().GetLocalScale().x, 0.5f);
}

TEST_F(EggRewardWindowTest, EggPicturesAreRandomOrAllGoldForAWin) {
  const auto config = AuthoredEggRewardsConfig();
  Open(6, true);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(View(i).fillImage->GetSprite()->name, config->GetGoldEggSprite()->name) << i;
    EXPECT_EQ(View(i).backGroundImage->GetSprite()->name, config->GetGoldEggSprite()->name) << i;
  }
  // Initializing again without a win must also replace the gold pictures left by the first call.
  window->Initialize(9, false);  // more eggs than views: every view, no more
  EXPECT_EQ(window->_unusedEggViewFlags.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NE(View(i).fillImage->GetSprite()->name, config->GetGoldEggSprite()->name) << i;
}

TEST_F(EggRewardWindowTest, TheFreeEggOpensThenTheNextCostsGemsAndTheTotalPays) {
  Queue({{50, false}, {30, false}, {70, false}});
  Open(3);
  Tap(1);
  EXPECT_TRUE(window->_isLocked);
  EXPECT_EQ(window->_freeEggsCount, 0);
  // 12 + 50: the reward is added at the tap, before the crack animation ends.
  EXPECT_EQ(window->_totalFeathersCollected, 62);
  EXPECT_TRUE(View(1).crack1->ActiveSelf());
  EXPECT_FALSE(View(1).crack2->ActiveSelf());
  Tap(2);  // ignored while the egg cracks
  EXPECT_TRUE(spends.empty());
  ASSERT_TRUE(Opened());
  EXPECT_TRUE(EggOpen(1));
  EXPECT_EQ(View(1)._potentialScoreText->GetText(), "50");
  EXPECT_FALSE(View(1).button->interactable);
  EXPECT_EQ(window->_buttonText->GetText(), "TAP TO CONTINUE");
  EXPECT_TRUE(window->_button->interactable);
  EXPECT_TRUE(window->_helpText->GetGameObject().ActiveSelf());

  // The free egg is used up, so this tap asks for a gem payment first.
  Tap(0);
  EXPECT_EQ(spends, std::vector<std::string>{"economy_item.open_egg"});
  ASSERT_TRUE(Opened());
  EXPECT_EQ(window->_totalFeathersCollected, 92) << "a score of 12 and eggs of 50 and 30";
  EXPECT_EQ(window->_unusedEggViewFlags, (std::vector<int>{1, 1, 0}));

  // Removes the waiting reward of 70. With nothing left to reveal, Continue pays at once, 500 + 92
  // = 592, instead of after the one-second reveal.
  controller->_generatedReward.clear();
  Continue();
  EXPECT_EQ(Profile()._Feathers, 592);
  ASSERT_TRUE(StoredProfileMember("_Feathers"));
  EXPECT_EQ(Json::AsFloat(*StoredProfileMember("_Feathers")), 592) << "the payout saves";
  EXPECT_EQ(hides, 0) << "the window hides when the count ends";
  engine.StepSeconds(1.7);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(ui->_FeatherText->GetText(), "592");
  EXPECT_FALSE(window->_Attractor->GetGameObject().ActiveSelf());
}

// The tapped egg 2 takes the 50 at the head of the queue. Continue then gives the rest to the
// closed eggs in index order: 1000 to egg 0, 2000 to egg 1 and 4000 to egg 3.
TEST_F(EggRewardWindowTest, ContinueRevealsTheClosedEggsWithoutAddingThemThenPays) {
  Queue({{50, false}, {1000, false}, {2000, false}, {4000, false}});
  Open(4);
  Tap(2);
  ASSERT_TRUE(Opened());
  Continue();
  EXPECT_EQ(controller->RewardsLeft(), 0);
  for (int i : {0, 1, 3}) EXPECT_TRUE(EggOpen(i)) << i;
  EXPECT_EQ(View(0)._potentialScoreText->GetText(), "1000");
  EXPECT_EQ(View(3)._potentialScoreText->GetText(), "4000");
  EXPECT_EQ(Profile()._Feathers, 500) << "paid 1 s later";
  // The checks at 0.9 s and 1.1 s bracket the one-second delay that lets the player see the
  // revealed eggs.
  engine.StepSeconds(0.9);
  EXPECT_EQ(Profile()._Feathers, 500);
  engine.StepSeconds(0.2);
  EXPECT_EQ(Profile()._Feathers, 562) << "the revealed eggs are not added";
  Continue();
  Tap(0);
  engine.StepSeconds(2);
  EXPECT_EQ(Profile()._Feathers, 562) << "one payout per showing";
  EXPECT_EQ(hides, 1);
}

// The total of 62 goes to the wheel, which triples it to 186, and the balance ends at 500 + 186 =
// 686. If the window paid its own total as well, it would be 748.
TEST_F(EggRewardWindowTest, AWheelEggOffersTheWheelForTheTotalAndTheWheelAlonePays) {
  Queue({{50, true}});
  Open(3);
  Tap(0);
  // At most 300 frames, so a wheel that never opens fails the check below and does not hang the
  // test.
  for (int frame = 0; frame < 300 && !wheel->GetGameObject().ActiveSelf(); ++frame) engine.Step();
  ASSERT_TRUE(wheel->GetGameObject().ActiveSelf()) << "the wheel opens when the egg's animation ends";
  EXPECT_TRUE(EggOpen(0));
  EXPECT_EQ(wheel->_currentScore, 62);
  EXPECT_EQ(wheel->_numberOfActions, 1);
  Continue();  // the wheel is up: the window takes no taps
  Tap(1);
  EXPECT_TRUE(spends.empty());
  EXPECT_EQ(Profile()._Feathers, 500);

  wheel->SpinWheel();
  engine.StepSeconds(0.6);
  EXPECT_EQ(wheel->_currentScore, 186);
  wheel->OnCloseButtonClickHandler();
  engine.StepSeconds(1.7);
  EXPECT_FALSE(wheel->GetGameObject().ActiveSelf());
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(window->_totalFeathersCollected, 186);
  EXPECT_EQ(Profile()._Feathers, 686) << "the balance rises by the wheel's result only";
  // The wheel's closing has used up this showing's payout, so a late Continue must not pay the 186
  // again.
  Continue();
  engine.StepSeconds(2);
  EXPECT_EQ(Profile()._Feathers, 686);
  EXPECT_EQ(wheel->OnHiddenAction.Count(), 1u) << "the window let go of the wheel";
}

// The reward leaves the queue only after a successful payment. Both rewards are therefore still
// waiting, and the lock is released so the player can try again.
TEST_F(EggRewardWindowTest, AFailedPaymentLeavesTheEggClosedAndTakesNoReward) {
  Queue({{50, false}, {30, false}});
  Open(3);
  // Takes away the free egg, so that the first tap already needs a payment.
  window->_freeEggsCount = 0;
  answer = false;
  Tap(0);
  EXPECT_TRUE(Logged("OPEN SHOP"));
  EXPECT_FALSE(window->_isLocked);
  EXPECT_FALSE(EggOpen(0));
  EXPECT_EQ(controller->RewardsLeft(), 2);
  EXPECT_EQ(window->_totalFeathersCollected, 12);
}

// The queue is checked before the payment is requested, so no gems go on an egg that has nothing
// to give.
TEST_F(EggRewardWindowTest, WithTheQueueRunDryAPaidEggCostsNoGems) {
  Queue({{50, false}});  // one reward for three eggs
  Open(3);
  Tap(0);
  ASSERT_TRUE(Opened());
  Tap(1);
  engine.Step();
  EXPECT_TRUE(spends.empty()) << "nothing to open, nothing to pay";
  EXPECT_FALSE(EggOpen(1));
  EXPECT_FALSE(window->_isLocked);
  EXPECT_TRUE(Logged("no egg reward is waiting"));
  EXPECT_EQ(window->_totalFeathersCollected, 62);
  // The refused tap left no mark on egg 1: once a reward waits, the same egg can be paid for and
  // opened, giving 12 + 50 + 30 = 92.
  Queue({{30, false}});
  Tap(1);
  ASSERT_TRUE(Opened());
  EXPECT_EQ(spends, std::vector<std::string>{"economy_item.open_egg"});
  EXPECT_TRUE(EggOpen(1));
  EXPECT_EQ(window->_totalFeathersCollected, 92);
}

TEST_F(EggRewardWindowTest, AnOpenPaymentLocksTheWindowUntilItAnswers) {
  Queue({{50, false}, {30, false}});
  Open(3);
  window->_freeEggsCount = 0;
  // An empty answer leaves the payment unanswered, which keeps the window in the state between
  // request and reply.
  answer.reset();
  Tap(0);
  Tap(0);
  Tap(1);
  Continue();
  EXPECT_EQ(spends.size(), 1u) << "one payment for one egg";
  EXPECT_EQ(Profile()._Feathers, 500) << "no payout while an egg is being paid for";
  // The window goes on with the egg only after this answer, and the step lets the waiting code
  // run.
  pending.TrySetResult(true);
  engine.Step();
  ASSERT_TRUE(Opened());
  EXPECT_TRUE(EggOpen(0));
  EXPECT_EQ(window->_totalFeathersCollected, 62);
  EXPECT_EQ(controller->RewardsLeft(), 1);
}

// Calls TryOpenEgg directly, since index -1 has no button to tap. Index 3 does have a view, but
// this showing uses only three eggs. A refusal must not consume the free egg either.
TEST_F(EggRewardWindowTest, EggsThatCannotOpenTakeNoReward) {
  Open(3);
  struct Case {
    int index;
    const char* why;
  } cases[] = {{0, "the queue is empty"}, {3, "past this showing's eggs"}, {-1, "no such egg"}};
  for (const Case& c : cases) {
    window->TryOpenEgg(c.index);
    EXPECT_FALSE(window->_isLocked) << c.why;
    EXPECT_EQ(window->_freeEggsCount, 1) << c.why;
  }
  EXPECT_TRUE(Logged("no egg reward is waiting"));

  Queue({{50, false}, {30, false}});
  window->TryOpenEgg(0);
  ASSERT_TRUE(Opened());
  // Hands back a free egg, so neither a missing payment nor an empty queue can be what stops the
  // second opening; only the mark on egg 0 can.
  window->_freeEggsCount = 1;
  window->TryOpenEgg(0);  // opened already
  EXPECT_FALSE(window->_isLocked);
  EXPECT_EQ(window->_totalFeathersCollected, 62);
  EXPECT_EQ(controller->RewardsLeft(), 1);
}

}  // namespace
}  // namespace tuvari::test
