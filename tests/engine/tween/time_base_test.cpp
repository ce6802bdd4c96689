/*
 * Pins down which clock tweens and delays count on, and in which frame their callbacks and
 * awaiting coroutines run. Time::SetTimeScale slows or stops game time while the fixture keeps
 * stepping 1/60 s frames, which separates the two clocks. Callbacks are recorded in the journal,
 * some with the frame number, so that a shift of one frame shows up.
 */
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace tuvari::test {
namespace {

class TimeBaseTest : public TweenTest {};

TEST_F(TimeBaseTest, AtTimeScaleZeroGameTimeTweensStandAndRealTimeOnesRun) {
  float game = 0, real = 0;
  Tweens::Float(0, 1, 1, [&](float v) { game = v; }).SetEase(Ease::Linear);
  Tweens::Float(0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetRealTime();
  Run(0.5);
  Time::SetTimeScale(0);
  Run(0.5);
  // The first run took it to 0.5 and the second, at scale zero, added nothing. The real-time tween
  // used both halves and is done.
  EXPECT_NEAR(game, 0.5f, 1e-3f);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  Run(0.5);
  EXPECT_EQ(game, 1);
}

TEST_F(TimeBaseTest, DelayedCallsRunOnRealTimeUnlessAskedForGameTime) {
  Time::SetTimeScale(0);  // the wrong-orientation panel is up
  Tweens::DelayedCall(1, Note("real"));
  Tweens::DelayedCall(1, Note("game"), false);
  Run(0.9);
  EXPECT_TRUE(journal.empty());
  Run(0.1);
  EXPECT_EQ(journal, (std::vector<std::string>{"real"}));
  Time::SetTimeScale(1);
  // The game-time call has counted nothing so far, so its full second is still to come.
  Run(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"real", "game"}));
}

TEST_F(TimeBaseTest, AHalfTimeScaleHalvesGameTimeTweens) {
  float v = 0;
  Tweens::Float(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear);
  Time::SetTimeScale(0.5f);
  Run(1);
  EXPECT_NEAR(v, 0.5f, 1e-3f);
}

TEST_F(TimeBaseTest, ADelayedCallIsDueAfterItsDelayFromTheFrameItWasMadeIn) {
  struct Death : Component {
    std::vector<std::string>* journal = nullptr;
    void Update() override {
      // Makes the call once, in frame 10. One second is 60 frames, so it is due in frame 70: the
      // frame it was made in does not count towards the delay.
      if (Time::FrameCount() != 10) return;
      Tweens::DelayedCall(1, [this] { journal->push_back("branch at " + std::to_string(Time::FrameCount())); });
    }
  };
  engine.CreateObject("Controller")->AddComponent<Death>()->journal = &journal;
  engine.StepFrames(80);
  EXPECT_EQ(journal, (std::vector<std::string>{"branch at 70"}));
}

// The coroutine keeps only the pointer across its suspension, so the journal must outlive the
// task.
Task<void> WaitThenNote(float seconds, std::vector<std::string>* journal) {
  co_await Tweens::Delay(seconds);
  journal->push_back("resumed at " + std::to_string(Time::FrameCount()));
}

TEST_F(TimeBaseTest, AnAwaitedDelayResumesOnceItIsDueEvenWithTheClockStopped) {
  Time::SetTimeScale(0);
  Task<void> task = WaitThenNote(0.5f, &journal);
  EXPECT_FALSE(task.IsCompleted());
  engine.StepFrames(30);  // due at frame 30; the continuation runs at the next routines stage
  EXPECT_TRUE(journal.empty());
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"resumed at 31"}));
  EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TimeBaseTest, AwaitingAFloatTweenEndsAtItsCompletionOrAKill) {
  float v = 0;
  Task<void> done = Tweens::FloatAsync(0, 100, 1, [&](float x) { v = x; }, 0.5f);
  // The last argument above delays the tween by 0.5 s, so it ends at 1.5 s: still open at 1.4 s,
  // done by 1.6 s.
  Run(1.4);
  EXPECT_FALSE(done.IsCompleted());
  Run(0.2);
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_EQ(v, 100);

  Tween t = Tweens::Float(0, 1, 5, [](float) {});
  Task<void> waiting = t.WaitForCompletion();
  t.Kill();
  // Kill releases the waiting task within the call; no frame is stepped in between.
  EXPECT_TRUE(waiting.IsCompleted());
  EXPECT_TRUE(t.WaitForCompletion().IsCompleted());  // nothing left to wait for
}

TEST_F(TimeBaseTest, AnAwaitedDelayWhoseOwnerDiedNeverResumes) {
  GameObject* page = engine.CreateObject("Page");
  auto* owner = page->AddComponent<Component>();
  // Tied to its owner, the delay is dropped when the page is destroyed. The task then stays
  // incomplete for good, unlike the wait on a killed tween, which completes.
  Task<void> task = Tweens::Delay(0.5f, true, owner);
  engine.Destroy(page);
  Run(1);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TimeBaseTest, RoutinesCanAwaitADelayedCall) {
  struct Waiter : Component {
    std::vector<std::string>* journal = nullptr;
    void Start() override { StartCoroutine(Run()); }
    Routine Run() {
      co_await Tweens::Delay(0.25f);
      journal->push_back("after delay");
    }
  };
  // The journal is set before the first frame is stepped, and so before the routine can reach its
  // use of it.
  engine.CreateObject("W")->AddComponent<Waiter>()->journal = &journal;
  Run(0.2);
  EXPECT_TRUE(journal.empty());
  // 18 frames have run by the end of this: 15 for the delay, and a few over for the routine to be
  // resumed in a later stage.
  Run(0.1);
  EXPECT_EQ(journal, (std::vector<std::string>{"after delay"}));
}

}  // namespace
}  // namespace tuvari::test
