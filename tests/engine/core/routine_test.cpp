/*
 * Checks how coroutines start, wait, resume and stop. StartCoroutine runs a routine up to its
 * first wait; after that the engine resumes it from its steps, so each test starts a routine on
 * the fixture's host, steps the engine and looks at what the routine has written to a list or
 * counter. Other tests cover how a routine ends early: by its host, by itself or by an exception.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/platform/log.h"

namespace tuvari::test {
namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
 protected:
  // Counts every step until stopped.
  static Routine CountFrames(int& ticks) {
    for (;;) {
      // The first tick falls inside StartCoroutine, so a routine that lives through n frames has
      // counted n + 1.
      ++ticks;
      co_await NextFrame{};
    }
  }

  // Declared before the engine and so destroyed after it: routines still suspended at shutdown
  // hold references to this list.
  std::vector<std::string> steps;
  Engine engine;
  Host* host = engine.CreateObject("Host")->AddComponent<Host>();
};

// The wait is taken by value, so the coroutine frame holds its own copy across the suspension; the
// list is a reference and must outlive the routine.
Routine Waits(std::vector<std::string>& steps, RoutineWait kind) {
  steps.push_back("begin");
  switch (kind.kind) {
    case WaitKind::GameSeconds: co_await WaitForSeconds{static_cast<float>(kind.seconds)}; break;
    case WaitKind::RealSeconds: co_await WaitForSecondsRealtime{static_cast<float>(kind.seconds)}; break;
    default: co_await NextFrame{}; break;
  }
  steps.push_back("end");
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  host->StartCoroutine(Waits(steps, RoutineWait{}));
  EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
  engine.Step();
  EXPECT_EQ(steps.back(), "end");
}

// One row: a wait of the given kind, 1 s long where it has a length, watched for 2 s of stepping.
// At scale 0 game time stands still, so a game wait stays at "begin" while the others reach "end".
struct ScaleCase {
  const char* name;
  WaitKind kind;
  float timeScale;
  bool resumesWithinTwoSeconds;
};

class WaitUnderTimeScale : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(WaitUnderTimeScale, GameWaitsFreezeRealWaitsGoOn) {
  const ScaleCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  RoutineWait wait;
  wait.kind = c.kind;
  wait.seconds = 1.0;
  host->StartCoroutine(Waits(steps, wait));
  engine.StepSeconds(2.0);
  // The list cannot be empty here, since "begin" is written inside StartCoroutine.
  EXPECT_EQ(steps.back() == "end", c.resumesWithinTwoSeconds) << c.name;
}

// Cases are named by index because GoogleTest does not accept the spaces and commas of the
// readable names; those go into the failure message instead.
INSTANTIATE_TEST_SUITE_P(Cases, WaitUnderTimeScale,
                         ::testing::Values(ScaleCase{"game time, scale 1", WaitKind::GameSeconds, 1, true},
                                           ScaleCase{"game time, scale 0", WaitKind::GameSeconds, 0, false},
                                           ScaleCase{"real time, scale 0", WaitKind::RealSeconds, 0, true},
                                           ScaleCase{"next frame, scale 0", WaitKind::NextFrame, 0, true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(RoutineTest, GameSecondsWaitEndsInTheFirstFrameAtOrPastTheTime) {
  double resumedAt = -1;
  // The captures live in the lambda object, not in the coroutine frame, so the lambda must be a
  // named local that outlasts the routine, as in the tests below.
  auto routine = [&]() -> Routine {
    co_await WaitForSeconds{2.5f};
    resumedAt = Time::GameTime();
  };
  host->StartCoroutine(routine());
  engine.StepSeconds(3);
  EXPECT_GE(resumedAt, 2.5);
  // At most one 1/60 s frame late; the 1e-9 absorbs rounding in the summed time.
  EXPECT_LT(resumedAt, 2.5 + 1.0 / 60 + 1e-9);
}

TEST_F(RoutineTest, DeactivatingTheHostObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
  int ticks = 0;
  host->StartCoroutine(CountFrames(ticks));
  host->SetEnabled(false);
  engine.StepFrames(3);
  // One tick at the start plus three frames: disabling the component did not stop the count.
  EXPECT_EQ(ticks, 4);
  host->GetGameObject().SetActive(false);
  engine.StepFrames(3);
  EXPECT_EQ(ticks, 4);
  // The routine is removed, not paused, so activating the object again has nothing to resume.
  EXPECT_EQ(engine.Routines().CountFor(host), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithAWarning) {
  host->GetGameObject().SetActive(false);
  Log::ClearHistory();
  Coroutine c = host->StartCoroutine(Waits(steps, RoutineWait{}));
  EXPECT_FALSE(c);
  // A refused routine does not even run to its first wait, or "begin" would be here.
  EXPECT_TRUE(steps.empty());
  ASSERT_FALSE(Log::History().empty());
  EXPECT_EQ(Log::History().back().type, LogType::Warning);
}

TEST_F(RoutineTest, DestroyedHostStopsTheRoutine) {
  int ticks = 0;
  host->StartCoroutine(CountFrames(ticks));
  engine.Destroy(&host->GetGameObject());
  engine.StepFrames(3);
  // The one tick comes from StartCoroutine; destroying the object before the first step leaves no
  // further resume.
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndItsParentWaitsForANestedOne) {
  auto child = [&]() -> Routine {
    steps.push_back("child");
    co_await NextFrame{};
    steps.push_back("child done");
  };
  auto parent = [&]() -> Routine {
    // The child starts at once within this await, and the parent goes on after the child's last
    // line.
    co_await child();
    steps.push_back("parent resumed");
    host->StopAllCoroutines();  // stops itself: it must not run on
    co_await NextFrame{};
    steps.push_back("never");
  };
  host->StartCoroutine(parent());
  engine.StepFrames(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"child", "child done", "parent resumed"}));
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterTheUpdatesOfTheSameFrame) {
  long long frameAtWait = -1, frameAtResume = -1;
  auto routine = [&]() -> Routine {
    // Leaves StartCoroutine, which runs outside a frame, so that both counts below are taken
    // inside a stepped one.
    co_await NextFrame{};
    frameAtWait = Time::FrameCount();
    co_await WaitForEndOfFrame{};
    frameAtResume = Time::FrameCount();
  };
  host->StartCoroutine(routine());
  engine.StepFrames(2);
  EXPECT_EQ(frameAtWait, frameAtResume);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
  bool flag = false;
  int checks = 0;
  auto routine = [&]() -> Routine {
    co_await WaitUntil{[&] {
      ++checks;
      return flag;
    }};
    steps.push_back("released");
  };
  host->StartCoroutine(routine());
  engine.StepFrames(3);
  // A check at the start on top of the three frames would make this 4.
  EXPECT_EQ(checks, 3);
  flag = true;
  engine.Step();
  EXPECT_EQ(steps.back(), "released");
}

TEST_F(RoutineTest, AwaitsATaskAndReceivesItsResult) {
  TaskCompletionSource<int> source;
  int received = 0;
  auto routine = [&]() -> Routine { received = co_await source.GetTask(); };
  host->StartCoroutine(routine());
  engine.Step();
  EXPECT_EQ(received, 0);
  source.SetResult(7);
  engine.Step();
  EXPECT_EQ(received, 7);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
  auto routine = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  Log::ClearHistory();
  host->StartCoroutine(routine());
  // The first frame resumes the routine into its throw; the exception must end up in the log and
  // not come out of the step.
  engine.StepFrames(2);
  ASSERT_FALSE(Log::History().empty());
  EXPECT_NE(Log::History().back().message.find("boom"), std::string::npos);
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

}  // namespace
}  // namespace tuvari::test
