/*
 * Tests three small development aids: a body that is dropped after a delay and times its fall, a
 * slider that drives the game clock, and an on-screen log console. Each test steps its own engine,
 * so delays pass in simulated frames. The console keeps its pending lines in static storage shared
 * by all consoles, which is why its fixture resets that state around every test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/culture_info.h"
#include "engine/platform/log.h"
#include "engine/platform/number_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/log_console.h"
#include "foundation/test_bird.h"
#include "foundation/time_scale_tool.h"

namespace tuvari::test {
namespace {

// A test bird hanging 10 units above a static floor, its label beside it.
class TestBirdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CultureInfo::SetCurrentName("C");
    GameObject* floor = engine.CreateObject("Floor");
    // The floor is centred on the origin and one unit thick, so its top lies at y 0.5 and the
    // bird's centre does not fall the full 10 units.
    floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    label = CreateUiObject(engine, "Time", nullptr).AddComponent<Text>();
    engine.Build([&] {
      GameObject* object = engine.CreateObject("TestBird");
      object->GetTransform().SetPosition({0, 10, 0});
      body = object->AddComponent<Rigidbody2D>();
      object->AddComponent<BoxCollider2D>();
      bird = object->AddComponent<testbird>();
      bird->time = label;
    });
  }
  void TearDown() override { CultureInfo::SetCurrentName(""); }
  float Height() { return bird->GetTransform().GetPosition().y; }

  Engine engine;
  Text* label = nullptr;
  Rigidbody2D* body = nullptr;
  testbird* bird = nullptr;
};

TEST_F(TestBirdTest, HangsFiveSecondsThenTimesTheFallToTheFirstContact) {
  EXPECT_EQ(body->GetBodyType(), RigidbodyType2D::Static);
  engine.StepSeconds(4.9);
  // The flag is true while the bird hangs, false during the fall and true again after contact, so
  // on its own it does not tell hanging from landed.
  EXPECT_TRUE(bird->done);
  EXPECT_FLOAT_EQ(Height(), 10);
  EXPECT_EQ(label->GetText(), "");

  // 4.9 + 0.2 = 5.1 seconds, just past the five-second release.
  engine.StepSeconds(0.2);
  EXPECT_EQ(body->GetBodyType(), RigidbodyType2D::Dynamic);
  EXPECT_FALSE(bird->done);
  // The 300-frame bound, about five seconds, makes a bird that does not land fail the assertion
  // instead of looping forever.
  ASSERT_TRUE([&] {
    for (int frame = 0; frame < 300 && !bird->done; ++frame) engine.Step();
    return bird->done;
  }());
  EXPECT_EQ(body->GetBodyType(), RigidbodyType2D::Static);
  // 9 units down from rest under 9.81 u/s^2: about 1.35 s.
  EXPECT_NEAR(bird->t, 1.35f, 0.15f);
  EXPECT_EQ(label->GetText(), NumberText::Format(bird->t));

  const float landedAt = bird->t;
  const float height = Height();
  engine.StepSeconds(3);
  EXPECT_EQ(bird->t, landedAt) << "it never falls again";
  EXPECT_FLOAT_EQ(Height(), height);
}

TEST_F(TestBirdTest, IsReleasedOnRealTimeButStandsWhileTheGameClockIsStopped) {
  Time::SetTimeScale(0);
  engine.StepSeconds(5.2);
  EXPECT_EQ(body->GetBodyType(), RigidbodyType2D::Dynamic);
  EXPECT_FALSE(bird->done);
  // The body is dynamic by now, but with a time scale of 0 neither its height nor its fall timer
  // advances.
  engine.StepSeconds(2);
  EXPECT_FLOAT_EQ(Height(), 10);
  EXPECT_EQ(bird->t, 0);
  Time::SetTimeScale(1);
}

TEST_F(TestBirdTest, ABirdDestroyedBeforeItsReleaseIsLeftAlone) {
  engine.Destroy(&bird->GetGameObject());
  // Runs past the five-second release with the bird already gone; the label must stay untouched.
  engine.StepSeconds(5.5);
  EXPECT_EQ(label->GetText(), "");
}

TEST(TimeScaleToolTest, TheSliderSetsTheGameClocksSpeed) {
  Engine engine;
  Slider* slider = nullptr;
  timescale* tool = nullptr;
  engine.Build([&] {
    GameObject& object = CreateUiObject(engine, "TimeScale", nullptr);
    slider = object.AddComponent<Slider>();
    // The range has to reach past 2.5, the highest speed set below.
    slider->SetMaxValue(3);
    tool = object.AddComponent<timescale>();
  });
  // The test does not assign this field: the tool picks up the slider on its own object.
  EXPECT_EQ(tool->slider, slider);
  slider->onValueChanged.AddListener(tool, &timescale::SliderUpdate);
  // The last value must stay 2.5, since the game time measured after the loop relies on the speed
  // left behind.
  for (float value : {0.5f, 0.0f, 2.5f}) {
    slider->SetValue(value);
    EXPECT_EQ(Time::TimeScale(), value);
  }
  const double before = engine.GetTime().gameTime;
  engine.StepFrames(60);
  EXPECT_NEAR(engine.GetTime().gameTime - before, 2.5, 1e-6) << "a second of frames at 2.5 times the speed";
}

class LogConsoleTest : public ::testing::Test {
 protected:
  LogConsoleTest() { Logs::Reset(); }
  // Runs before the engine member is destroyed, so the shared state is reset while the test's
  // consoles may still exist.
  ~LogConsoleTest() override { Logs::Reset(); }

  // A console shown at once; hide it with Hide.
  Logs& Console(const std::string& name) {
    Logs* console = nullptr;
    engine.Build([&] {
      GameObject& object = CreateUiObject(engine, name, nullptr);
      console = object.AddComponent<Logs>();
      // The text is a child of the console's object, so hiding the console deactivates its label
      // with it.
      console->logText = CreateUiObject(engine, "Text", &object).AddComponent<Text>();
    });
    return *console;
  }
  static void Hide(Logs& console) { console.GetGameObject().SetActive(false); }
  static void Show(Logs& console) { console.GetGameObject().SetActive(true); }

  Engine engine;
};

TEST_F(LogConsoleTest, EveryLineReachesAConsoleOnceAndInOrder) {
  Logs& console = Console("Console");
  Log::Info("one");
  // An entry is the message, a newline, the stack trace and two more newlines. With no trace,
  // "one" is followed by three newlines.
  EXPECT_EQ(console.logContent, "one\n\n\n");
  EXPECT_EQ(console.logText->GetText(), console.logContent);
  EXPECT_TRUE(Logs::logBuffer.empty()) << "a shown console keeps the buffer off the log";

  Hide(console);
  Log::Info("two");
  Log::Exception("three", "at Bird.Fall()");
  // With no console shown, lines collect in the shared buffer and the hidden console's own text
  // stays as it was.
  EXPECT_EQ(Logs::logBuffer.size(), 2u);
  EXPECT_EQ(console.logContent, "one\n\n\n");
  Show(console);
  // Showing the console appends the buffered lines after its old text. The exception's trace sits
  // between its first newline and the closing two.
  EXPECT_EQ(console.logContent, "one\n\n\ntwo\n\n\nthree\nat Bird.Fall()\n\n");
  EXPECT_EQ(console.logText->GetText(), console.logContent);
  EXPECT_TRUE(Logs::logBuffer.empty());
}

TEST_F(LogConsoleTest, ConsolesShareOneBufferSubscription) {
  Logs& first = Console("First");
  Hide(first);
  Logs& second = Console("Second");
  Hide(second);
  Log::Info("between");
  // Two consoles exist, but the line is stored once; a subscription per console would have stored
  // it twice.
  EXPECT_EQ(Logs::logBuffer.size(), 1u);

  // A later console starts empty and takes only what was buffered.
  engine.Destroy(&second.GetGameObject());
  engine.Step();
  Logs& third = Console("Third");
  // The third console drains the shared buffer when it appears, while the first is still hidden
  // and receives nothing.
  EXPECT_EQ(third.logContent, "between\n\n\n");
  EXPECT_EQ(first.logContent, "");
}

TEST_F(LogConsoleTest, ALineIsNotKeptForLaterWhileAnotherConsoleIsShown) {
  Logs& first = Console("First");
  Logs& second = Console("Second");
  Hide(first);
  Log::Info("seen");
  EXPECT_EQ(second.logContent, "seen\n\n\n");
  // One shown console is enough to keep a line out of the buffer, so the hidden one has nothing to
  // catch up on.
  EXPECT_TRUE(Logs::logBuffer.empty());
  Show(first);
  EXPECT_EQ(first.logContent, "") << "it was shown by the other console";
}

TEST_F(LogConsoleTest, LinesFromOtherThreadsDoNotReachTheConsole) {
  Logs& console = Console("Console");
  // Joining first ensures the worker's log call has finished before anything is checked. The shown
  // and the hidden state are both tried, as they take different paths.
  std::thread([] { Log::Info("worker"); }).join();
  Hide(console);
  std::thread([] { Log::Info("worker"); }).join();
  EXPECT_EQ(console.logContent, "");
  EXPECT_TRUE(Logs::logBuffer.empty());
}

}  // namespace
}  // namespace tuvari::test
