/*
 * Checks when a tween starts, where it stands at a given time and which callbacks it runs on the
 * way. Tests mostly tween the fixture's `value` float through the Value helper, then step a known
 * number of frames and compare it with a position worked out from ease, loops and delay. Durations
 * are chosen to fall on or between whole 1/60 s frames, so changing one can move a check to the
 * other side of a loop or an end. Finished tweens kill themselves unless SetAutoKill(false) is
 * set, and only then can their state still be queried.
 */
#include <cmath>

#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace tuvari::test {
namespace {

class TweenTimingTest : public TweenTest {
 protected:
  // No start value is given: it is read from `value` when the tween starts, so a test that sets
  // `value` after this call but before the start changes the path.
  Tween Value(float to, float duration) {
    return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
  }
  float value = 0;
};

TEST_F(TweenTimingTest, ALinearTweenIsWhereItsTimeSaysAndEndsOnItsTarget) {
  Tween t = Value(10, 1).SetEase(Ease::Linear);
  Run(0.25);
  EXPECT_NEAR(value, 2.5f, 1e-4f);
  Run(0.5);
  EXPECT_NEAR(value, 7.5f, 1e-4f);
  EXPECT_TRUE(t.IsPlaying());
  Run(0.25);
  EXPECT_EQ(value, 10);  // exactly, not nearly
  EXPECT_FALSE(t.IsActive());  // auto-killed
}

TEST_F(TweenTimingTest, EasesShapeTheWayAtKnownPoints) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // Values half way from 0 to 10. OutCubic gives 1 - 0.5^3 = 0.875, so 8.75; OutBack gives
  // 1.0876975 and has passed the target by then, which is why its value is above 10.
  const Case cases[] = {{Ease::OutQuad, 7.5f}, {Ease::InQuad, 2.5f}, {Ease::InOutSine, 5}, {Ease::OutBack, 10.876975f},
                        {Ease::OutCubic, 8.75f}};
  for (const Case& c : cases) {
    // The previous case left 10 here, and the next tween would start from that.
    value = 0;
    Value(10, 1).SetEase(c.ease);
    Run(0.5);
    EXPECT_NEAR(value, c.atHalf, 1e-3f) << Eases::Name(c.ease);
    Run(0.5);
    EXPECT_EQ(value, 10) << Eases::Name(c.ease);
  }
}

TEST_F(TweenTimingTest, TheDefaultEaseIsOutQuadAndCanBeChanged) {
  EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
  Value(10, 1);
  Run(0.5);
  EXPECT_NEAR(value, 7.5f, 1e-3f);
  // The first tween is only half way and would go on writing to `value` next to the new one.
  Tweens::KillAll();
  Tweens::SetDefaultEase(Ease::Linear);
  value = 0;
  Value(10, 1);
  Run(0.5);
  EXPECT_NEAR(value, 5, 1e-3f);
}

TEST_F(TweenTimingTest, AGivenStartValueIsWrittenAtOnce) {
  // The bird's speed ramp: 7.95 shows before any frame has run.
  float speed = 8.2f;
  Tweens::Float(7.95f, 8.35f, 7.25f, [&](float v) { speed = v; }).SetEase(Ease::Linear);
  EXPECT_EQ(speed, 7.95f);
  // 7.25 s are exactly 435 frames, so the ramp has just reached its end.
  Run(7.25);
  EXPECT_EQ(speed, 8.35f);

  value = 3;
  // From replaces the current 3 as the start and writes 0 straight away, with no frame run.
  Value(10, 1).From(0);
  EXPECT_EQ(value, 0);
}

// Makes its tween from inside a frame, in its second Update, where the other tests make theirs
// between frames. Both pointers must be set before the first frame.
struct Starter : Component {
  float* value = nullptr;
  std::vector<std::string>* journal = nullptr;
  int frames = 0;
  void Update() override {
    if (++frames != 2) return;
    Tweens::To<float>([this] { return *value; }, [this](float v) { *value = v; }, 10, 1)
        .SetEase(Ease::Linear)
        .OnStart([this] { journal->push_back("start " + std::to_string(Time::FrameCount())); });
  }
};

TEST_F(TweenTimingTest, ATweenMadeInAFrameStartsInThatFrameAndMovesFromTheNext) {
  auto* s = engine.CreateObject("S")->AddComponent<Starter>();
  s->value = &value;
  s->journal = &journal;
  engine.StepFrames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"start 2"}));
  EXPECT_EQ(value, 0);  // started, not yet moved
  engine.Step();
  // One frame of a one-second tween over 10 units. The remaining 59 frames then finish it, 60
  // frames after the one it started in.
  EXPECT_NEAR(value, 10 / 60.0f, 1e-4f);
  engine.StepFrames(59);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTimingTest, ADelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
  Value(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
  Run(0.25);
  value = 4;  // moved by someone else during the delay
  Run(0.25);
  EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
  EXPECT_EQ(value, 4);
  Run(0.5);
  // Half way from 4 to 10. Had the start been read when the tween was made, this would be 5.
  EXPECT_NEAR(value, 7, 1e-3f);
  Run(0.5);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTimingTest, CallbacksComeInOrder) {
  Value(1, 0.05f)
      .OnStart(Note("start"))
      .OnPlay(Note("play"))
      .OnUpdate(Note("update"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  engine.StepFrames(5);
  // 0.05 s is three frames: the first starts it and moves it a frame on.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"start", "play", "update", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTimingTest, YoyoLoopsEndAtTheTargetWhenOddAndAtTheStartWhenEven) {
  struct Case {
    int loops;
    LoopType type;
    float end;
  };
  // A yoyo ends on 10 after an odd number of loops and back on 0 after an even one. Restart ends
  // each loop on 10, and Incremental adds 10 a loop, so three give 30.
  const Case cases[] = {
      {1, LoopType::Yoyo, 10},       {2, LoopType::Yoyo, 0},        {3, LoopType::Yoyo, 10},
      {6, LoopType::Yoyo, 0},        {2, LoopType::Restart, 10},    {3, LoopType::Incremental, 30},
  };
  for (const Case& c : cases) {
    value = 0;
    int steps = 0;
    // Without SetAutoKill(false) the handle would be dead at the end and the state checks below
    // would have nothing to read. The tween then stays until the Kill at the end of the pass,
    // which keeps it out of the next case.
    Tween t = Value(10, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).SetAutoKill(false);
    Run(0.5 * c.loops - 0.25);
    EXPECT_FALSE(t.IsComplete()) << c.loops;
    Run(0.25);
    EXPECT_TRUE(t.IsComplete()) << c.loops;
    EXPECT_EQ(value, c.end) << c.loops << " loops";
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(t.CompletedLoops(), c.loops);
    t.Kill();
  }
}

TEST_F(TweenTimingTest, YoyoRunsBackTheSameEasedPath) {
  Value(10, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  Run(0.5);
  const float out = value;
  Run(1.0);  // half way back
  // At 1.5 s the way back has the same eased position as 0.5 s on the way out, 2.5. Easing the
  // return afresh would give 10 - 2.5 = 7.5.
  EXPECT_NEAR(value, out, 1e-3f);
  EXPECT_NEAR(out, 2.5f, 1e-3f);
}

TEST_F(TweenTimingTest, RestartLoopsJumpBackAndIncrementalLoopsCarryOn) {
  Value(10, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
  Run(1.25);
  EXPECT_NEAR(value, 2.5f, 1e-3f);
  Tweens::KillAll();
  value = 0;
  Value(10, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Run(1.25);
  // A quarter into the second loop: 10 carried over plus 2.5, where Restart gave 2.5 alone.
  EXPECT_NEAR(value, 12.5f, 1e-3f);
}

TEST_F(TweenTimingTest, EndlessLoopsNeverComplete) {
  Tween t = Value(1, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
  Run(10);
  EXPECT_TRUE(t.IsPlaying());
  // Passing true asks for the length with loops included, and -1 stands for endless.
  EXPECT_EQ(t.Duration(true), -1);
  // 10 s hold 100 loops of 0.1 s; one fewer is allowed for rounding.
  EXPECT_GE(t.CompletedLoops(), 99);
  t.Complete();  // ends the loop it is in
  EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTimingTest, LoopsAcrossOneLongFrameAllCount) {
  int steps = 0;
  Tween t = Value(1, 0.01f).SetLoops(10, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  engine.Step();  // 1/60 s: more than one loop
  // A frame of about 0.0167 s holds one whole 0.01 s loop. The rest carries into the second loop
  // and must not be lost.
  EXPECT_EQ(steps, 1);
  engine.GetTime().timeScale = 1;
  Run(0.5);
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTimingTest, SpeedBasedFixesTheDurationFromTheDistanceAtStart) {
  GameObject* pipe = engine.CreateObject("Pipe");
  pipe->GetTransform().SetPosition({4, 0, 0});
  // 7.95 units per second to x = -16: 20 units, so 2.5157 s; the delay lets
  // the pipe be moved before the distance is measured.
  Tween t = Tweens::MoveX(pipe->GetTransform(), -16, 7.95f).SetSpeedBased().SetEase(Ease::Linear).SetDelay(0.5f);
  EXPECT_EQ(t.Duration(), 0);  // not known before it starts
  pipe->GetTransform().SetPosition({-8.05f, 0, 0});  // now 7.95 units away: one second
  Run(0.5);
  EXPECT_NEAR(t.Duration(), 1, 1e-4f);
  Run(0.5);
  // In speed mode 7.95 is units per second, so half a second covers 3.975 units from -8.05.
  EXPECT_NEAR(pipe->GetTransform().GetPosition().x, -12.025f, 1e-3f);
  Run(0.5);
  EXPECT_EQ(pipe->GetTransform().GetPosition().x, -16);
}

TEST_F(TweenTimingTest, RelativeAddsTheEndToTheStart) {
  value = 5;
  // The 2 is a distance here and not a destination: 5 + 2 = 7.
  Value(2, 1).SetRelative();
  Run(1);
  EXPECT_EQ(value, 7);
}

TEST_F(TweenTimingTest, PausePlayRestartAndRewind) {
  Tween t = Value(10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnPlay(Note("play")).OnPause(Note("pause"));
  Run(0.5);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Run(1);
  EXPECT_NEAR(value, 5, 1e-3f);
  t.Play();
  Run(0.25);
  EXPECT_NEAR(value, 7.5f, 1e-3f);
  Run(0.5);
  EXPECT_TRUE(t.IsComplete());
  t.Play();  // complete stays complete
  EXPECT_FALSE(t.IsPlaying());
  // Restart works on the completed tween, writes the start value at once and plays again.
  t.Restart();
  EXPECT_EQ(value, 0);
  Run(0.5);
  EXPECT_NEAR(value, 5, 1e-3f);
  t.Rewind();
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(t.IsPlaying());
  // The first play comes from the start itself. Play on the completed tween adds nothing, Restart
  // adds the last play and Rewind, which also pauses, the last pause.
  EXPECT_EQ(journal, (std::vector<std::string>{"play", "pause", "play", "play", "pause"}));
}

TEST_F(TweenTimingTest, CompleteJumpsToTheEndWithTheCompletionCallbacks) {
  Tween t = Value(10, 1).SetLoops(3, LoopType::Yoyo).OnComplete(Note("complete"));
  Run(0.2);
  t.Complete();
  // Complete skips the loops still to come and goes to the end of the last one. Three yoyo loops
  // are an odd number, so that is 10.
  EXPECT_EQ(value, 10);
  EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace tuvari::test
