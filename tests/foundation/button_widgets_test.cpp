/*
 * Taps, drags and waits on simulated buttons to check the small components that sit beside a
 * Button: click sound with analytics, spam guard, press visuals, shine and a click at creation.
 * Pointer events are queued and take effect on an engine step, so the steps between two taps
 * decide whether they share a frame. Set-ups step once before the first tap to let the components
 * wire themselves to the button. Hooks and listeners record into counters, which the tests
 * compare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/button_click_sound.h"
#include "foundation/button_shine.h"
#include "foundation/button_spam.h"
#include "foundation/button_visuals.h"
#include "foundation/coroutine_runner.h"
#include "foundation/instant_button.h"
#include "tests/foundation/widget_test_support.h"

namespace tuvari::test {
namespace {

// Taps and drags start here, so the tests rely on the helpers placing a button over this point.
constexpr Vector2 kCentre{500, 1000};

class ButtonClickSoundTest : public WidgetTest {
 protected:
  struct Sent {
    std::string event;
    WidgetHooks::EventParams params;
  };
  std::vector<Sent> sent;
  int clicks = 0;

  void SetUp() override {
    WidgetTest::SetUp();
    // The hooks are static but capture this fixture, so they are valid only as long as it lives.
    WidgetHooks::playButtonClip = [this] { ++clicks; };
    WidgetHooks::logAnalyticsEvent = [this](const std::string& e, const WidgetHooks::EventParams& p) {
      // Records the event in place of sending it, so that name and parameters can be compared.
      sent.push_back({e, p});
    };
  }
};

TEST_F(ButtonClickSoundTest, ATapSendsTheSetEventAndAlwaysPlaysTheClick) {
  struct Case {
    const char* event;
    const char* key1;
    const char* key2;
    WidgetHooks::EventParams expected;
  };
  // An empty event name sends nothing, whatever the keys say, and the click still plays. The
  // second parameter counts only when the first has a key.
  const Case cases[] = {
      {"", "ignored", "ignored", {}},
      {"earn_follow_x", "", "", {}},
      {"earn_follow_x", "", "second", {}},  // no first key: the bare event
      {"shop_open", "tab", "", {{"tab", "v1"}}},
      {"shop_open", "tab", "slot", {{"tab", "v1"}, {"slot", "v2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + "/" + c.key1 + "/" + c.key2);
    sent.clear();
    clicks = 0;
    Button& button = MakeButton("Button", 200, 200);
    auto* sound = button.GetGameObject().AddComponent<ButtonClickSound>();
    sound->_AnalyticEvent = c.event;
    sound->_Parameter = {c.key1, "v1"};
    sound->_Parameter2 = {c.key2, "v2"};
    engine.Step();  // Start wires the click
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    if (std::string(c.event).empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      // ASSERT stops the test here if nothing was sent, before sent[0] is read.
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].event, c.event);
      EXPECT_EQ(sent[0].params, c.expected);
    }
    // The next case puts its button in the same place, so this one has to be gone before that tap.
    engine.Destroy(&button.GetGameObject());
    engine.Step();
  }
}

TEST_F(ButtonClickSoundTest, WithoutHooksAClickDoesNothingHarmful) {
  // Drops the hooks set in SetUp. The event name below is filled in so that the tap reaches the
  // analytics path as well as the sound.
  WidgetHooks::Reset();
  Button& button = MakeButton("Button", 200, 200);
  button.GetGameObject().AddComponent<ButtonClickSound>()->_AnalyticEvent = "screen_invite";
  engine.Step();
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
}

class ButtonSpamTest : public WidgetTest {
 protected:
  Button* button = nullptr;
  ButtonSpam* spam = nullptr;
  int taps = 0;

  // Builds a button with its guard and a tap counter. The runner, if wanted, exists before the
  // guard does, and the closing step lets the guard attach to the button. The delay matters only
  // when endOfFrame is false.
  void MakeGuarded(bool withRunner, bool endOfFrame, float delay) {
    if (withRunner) engine.CreateObject("Runner")->AddComponent<CoroutineRunner>();
    button = &MakeButton("Button", 200, 200);
    spam = button->GetGameObject().AddComponent<ButtonSpam>();
    spam->isEndOfFrame = endOfFrame;
    spam->_DelayTime = delay;
    button->onClick.AddListener([this] { ++taps; });
    engine.Step();
  }
};

TEST_F(ButtonSpamTest, ASecondTapInTheSameFrameIsLostAndTheNextFrameTakesTapsAgain) {
  MakeGuarded(true, true, 0);
  EXPECT_EQ(spam->_Button.Get(), button);
  // Both taps are handled in one step. The first switches the button off, so the second finds it
  // off and is not counted.
  QueueTap(kCentre);
  QueueTap(kCentre);
  engine.Step();
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(button->interactable) << "back on at the end of the frame";
  Tap(kCentre);
  EXPECT_EQ(taps, 2);
}

TEST_F(ButtonSpamTest, TheTimedFormHoldsTheButtonOffForItsDelayInRealTime) {
  MakeGuarded(true, false, 0.5f);
  EXPECT_TRUE(spam->ShowDelayTime());
  EXPECT_FALSE(spam->IsEndOfFrame());
  Time::SetTimeScale(0);  // the game clock does not hold it up
  Tap(kCentre);
  EXPECT_FALSE(button->interactable);
  engine.StepSeconds(0.3);
  // This tap comes 0.3 s into the 0.5 s hold and is lost. It does not restart the hold either:
  // that would last until about 0.8 s, but the button is back at 0.6 s.
  Tap(kCentre);
  EXPECT_EQ(taps, 1);
  engine.StepSeconds(0.3);
  EXPECT_TRUE(button->interactable);
  Tap(kCentre);
  EXPECT_EQ(taps, 2);
}

// Screens bind their buttons anew (the earn page's rows, the upgrade steps,
// the streak claim) by dropping every listener: the button's own parts stay.
TEST_F(ButtonSpamTest, AScreenBindingTheButtonAnewKeepsTheClickAndTheGuard) {
  int clicks = 0;
  WidgetHooks::playButtonClip = [&] { ++clicks; };
  MakeGuarded(true, false, 0.5f);
  button->GetGameObject().AddComponent<ButtonClickSound>();
  engine.Step();
  button->onClick.RemoveAllListeners();
  // Adding 10 tells this listener from the fixture's, which adds 1. A total of 10, not 11, shows
  // that the old one is gone while sound and guard remain.
  button->onClick.AddListener([this] { taps += 10; });
  Tap(kCentre);
  EXPECT_EQ(taps, 10);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->interactable) << "held off by the guard";
  Tap(kCentre);
  EXPECT_EQ(taps, 10);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonSpamTest, TheDelayGoesFirstInTheTaskQueue) {
  MakeGuarded(true, false, 0.2f);
  CoroutineRunner* runner = CoroutineRunner::instance.Get();
  // Five jobs hold every slot (the first frees its slot after 0.5 s) and one more waits behind them.
  auto job = [](float seconds) -> Routine { co_await WaitForSecondsRealtime{seconds}; };
  // The job lambda captures nothing and takes its seconds by value, because a coroutine keeps
  // copies of its parameters but not of a lambda's captures.
  for (int i = 0; i < 6; ++i) runner->AddQueue(job(i == 0 ? 0.5f : 5.0f), true);
  engine.Step();
  Tap(kCentre);
  // One leftover job and the button's delay are waiting.
  ASSERT_EQ(runner->actions.size(), 2u);
  engine.StepSeconds(0.6);  // the first free slot goes to the button's delay
  EXPECT_EQ(runner->actions.size(), 1u);
  // The delay of 0.2 s started when the slot came free at about 0.5 s, so it is over by now. Had
  // the leftover job gone first, the next slot would have opened only after 5 s.
  engine.StepSeconds(0.3);
  EXPECT_TRUE(button->interactable);
}

TEST_F(ButtonSpamTest, WithoutATaskQueueTheButtonStillComesBack) {
  // No runner exists here, so the guard has to time its delay without the queue.
  MakeGuarded(false, false, 0.2f);
  Tap(kCentre);
  EXPECT_FALSE(button->interactable);
  engine.StepSeconds(0.3);
  EXPECT_TRUE(button->interactable);
}

// A 400 x 400 scroll view whose wide content holds a 200 x 200 button in the middle.
class ButtonVisualsTest : public WidgetTest {
 protected:
  ScrollRect* view = nullptr;
  RectTransform* content = nullptr;
  Button* button = nullptr;
  ButtonVisuals* visuals = nullptr;
  int clicks = 0;

  void SetUp() override {
    WidgetTest::SetUp();
    RectTransform& viewport = Element("View", 400, 400);
    content = &Element("Content", 1200, 400, &viewport.GetGameObject());
    view = viewport.GetGameObject().AddComponent<ScrollRect>();
    view->content = content;
    // With vertical movement and inertia off, the content moves only sideways and only with the
    // pointer, which keeps the positions below predictable.
    view->vertical = false;
    view->inertia = false;
    button = &MakeButton("Button", 200, 200, &content->GetGameObject());
    visuals = button->GetGameObject().AddComponent<ButtonVisuals>();
    button->onClick.AddListener([this] { ++clicks; });
    engine.Step();
  }
  float ScaleX() const { return button->GetTransform().GetLocalScale().x; }
  // A finger put down on the button and moved 150 to the left, still down.
  void DragLeft() {
    input->QueuePointer(PointerPhase::Down, kCentre);
    engine.Step();
    // One frame for each move of 30, ending at x = 350. The pointer stays down so that a test can
    // look at the state in mid-drag before it releases.
    for (int i = 1; i <= 5; ++i) {
      input->QueuePointer(PointerPhase::Move, {kCentre.x - 30.0f * i, kCentre.y});
      engine.Step();
    }
  }
};

TEST_F(ButtonVisualsTest, PressShrinksAndReleaseGrowsBackWithAClick) {
  input->QueuePointer(PointerPhase::Down, kCentre);
  engine.StepSeconds(0.15);
  EXPECT_NEAR(ScaleX(), 0.9f, 1e-3f);
  input->QueuePointer(PointerPhase::Up, kCentre);
  // A single frame after the release is enough for the click, but not for the scale to be back at
  // 1.
  engine.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(ScaleX(), 1);  // growing back by the tween
  engine.StepSeconds(0.15);
  EXPECT_NEAR(ScaleX(), 1, 1e-3f);
}

TEST_F(ButtonVisualsTest, ADragFromTheButtonScrollsTheViewAndGivesNoClick) {
  const float startX = content->GetAnchoredPosition().x;
  DragLeft();
  EXPECT_TRUE(visuals->IsDragging());
  // The button is off during the drag, and the release below gives no click. It is on again after
  // that step.
  EXPECT_FALSE(button->interactable);
  // Of the 150 moved, more than 100 must reach the content; the rest is slack for the start of the
  // drag.
  EXPECT_LT(content->GetAnchoredPosition().x, startX - 100);  // the scroll view took the drag
  input->QueuePointer(PointerPhase::Up, {kCentre.x - 150, kCentre.y});
  engine.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button->interactable);
  EXPECT_FLOAT_EQ(ScaleX(), 1) << "back at once after a drag";
}

TEST_F(ButtonVisualsTest, ADragAcrossAButtonItsScreenHoldsOffLeavesItOff) {
  // The end of a drag has to bring back the state from before it. Simply switching the button on
  // would undo what the screen had set.
  button->interactable = false;  // the screen's own state, not the drag's
  const float startX = content->GetAnchoredPosition().x;
  DragLeft();
  input->QueuePointer(PointerPhase::Up, {kCentre.x - 150, kCentre.y});
  engine.Step();
  EXPECT_LT(content->GetAnchoredPosition().x, startX - 100) << "still scrolls";
  EXPECT_FALSE(button->interactable);
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonVisualsTest, ACustomRestScaleIsUsedWhenSet) {
  GameObject& other = MakeButton("Other", 100, 100).GetGameObject();
  // Set before ButtonVisuals is added, so the component takes 2 as its rest scale. The third
  // button's customInitScale wins over its own scale.
  other.GetTransform().SetLocalScale({2, 2, 2});
  ButtonVisuals* plain = nullptr;
  ButtonVisuals* custom = nullptr;
  engine.Build([&] {
    plain = other.AddComponent<ButtonVisuals>();
    GameObject& third = MakeButton("Third", 100, 100).GetGameObject();
    custom = third.AddComponent<ButtonVisuals>();
    custom->customInitScale = {1.5f, 1.5f, 1};
  });
  EXPECT_FLOAT_EQ(plain->RestScale().x, 2);
  EXPECT_FLOAT_EQ(custom->RestScale().x, 1.5f);
}

TEST_F(WidgetTest, InstantButtonClicksOnceAtCreation) {
  int clicks = 0;
  engine.Build([&] {
    Button& button = MakeButton("Auto", 100, 100);
    // Added before InstantButton, so the listener is in place when the automatic click comes. The
    // three frames afterwards show that it does not repeat.
    button.onClick.AddListener([&] { ++clicks; });
    button.GetGameObject().AddComponent<InstantButton>();
  });
  engine.StepFrames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonShineSweepsThenWaitsTwoRealSecondsUntilDisabled) {
  RectTransform& face = Element("Face", 300, 100);
  RectTransform& shine = Element("Shine", 50, 100, &face.GetGameObject());
  ButtonShine* sweep = nullptr;
  engine.Build([&] {
    // The face stays inactive until _Shine is set, so the sweep cannot begin without its target.
    // SetActive(true) below then puts the shine at its left start at once, before any step.
    face.GetGameObject().SetActive(false);
    sweep = face.GetGameObject().AddComponent<ButtonShine>();
    sweep->_Shine = &shine;
  });
  face.GetGameObject().SetActive(true);
  EXPECT_FLOAT_EQ(shine.GetAnchoredPosition().x, -426);
  engine.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(shine.GetAnchoredPosition().x, 426);
  // 2.4 s in: the sweep took 0.5 s and the two-second wait has 0.1 s left.
  engine.StepSeconds(1.9);
  EXPECT_FLOAT_EQ(shine.GetAnchoredPosition().x, 426) << "still waiting";
  engine.StepSeconds(0.1);
  EXPECT_LT(shine.GetAnchoredPosition().x, 0) << "the next sweep began";

  sweep->SetEnabled(false);
  const float stopped = shine.GetAnchoredPosition().x;
  // Three seconds would be long enough for a wait and a whole new sweep if disabling had not
  // stopped it.
  engine.StepSeconds(3);
  EXPECT_FLOAT_EQ(shine.GetAnchoredPosition().x, stopped);
}

}  // namespace
}  // namespace tuvari::test
