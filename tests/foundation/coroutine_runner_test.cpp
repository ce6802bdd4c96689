/*
 * Exercises a coroutine queue that fills at most five slots and starts waiting entries as running
 * ones end. Jobs add their names to a shared list when their body is first entered, so the tests
 * read start order from that list and slot use from the runner's counter. Frames are stepped by
 * hand, which makes every expectation depend on the steps before it.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "foundation/coroutine_runner.h"

namespace tuvari::test {
namespace {

class CoroutineRunnerTest : public ::testing::Test {
 protected:
  // Declared before the engine and so destroyed after it, because job bodies write to this list
  // through the fixture.
  std::vector<std::string> started;
  Engine engine;
  CoroutineRunner* runner = engine.CreateObject("Runner")->AddComponent<CoroutineRunner>();

  // Records its start, then lasts `frames` frames.
  Routine Job(std::string name, int frames) {
    // Reached when the runner starts the routine, not when Job is called: six calls followed by
    // one step leave five names.
    started.push_back(name);
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
  }
};

TEST_F(CoroutineRunnerTest, AtMostFiveRunAndTheSixthStartsWhenOneFinishes) {
  for (int i = 0; i < 5; ++i) runner->AddQueue(Job("long" + std::to_string(i), 100), true);
  runner->AddQueue(Job("sixth", 1), true);
  engine.Step();
  EXPECT_EQ(started.size(), 5u);
  EXPECT_EQ(runner->activeCoroutinesCount, 5);
  // 150 frames outlast the 100-frame jobs and the one-frame sixth job that needs one of their
  // slots.
  engine.StepFrames(150);
  EXPECT_EQ(started.back(), "sixth");
  EXPECT_EQ(runner->activeCoroutinesCount, 0);
}

TEST_F(CoroutineRunnerTest, FrontInsertionsJumpTheQueueInReverseOrder) {
  for (int i = 0; i < 5; ++i) runner->AddQueue(Job("busy", 3), true);
  engine.Step();
  runner->AddQueue(Job("waiting", 1), true);
  // False inserts at the head: front1 goes before waiting, then front2 before front1.
  runner->AddQueue(Job("front1", 1), false);
  runner->AddQueue(Job("front2", 1), false);
  engine.StepFrames(10);
  // Skips the five busy entries, which started in the first step.
  std::vector<std::string> tail(started.begin() + 5, started.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"front2", "front1", "waiting"}));
}

TEST_F(CoroutineRunnerTest, ARoutineThatEndsInItsFirstStepLetsItsSuccessorStartNextFrame) {
  for (int i = 0; i < 5; ++i) runner->AddQueue(Job("instant" + std::to_string(i), 0), true);
  runner->AddQueue(Job("next", 0), true);
  engine.Step();
  EXPECT_EQ(started.size(), 5u);
  // The slots are already free here, yet "next" has not started; a freed slot is refilled in a
  // later step.
  EXPECT_EQ(runner->activeCoroutinesCount, 0);
  engine.Step();
  EXPECT_EQ(started.back(), "next");
}

TEST_F(CoroutineRunnerTest, AFailingRoutineFreesItsSlot) {
  auto failing = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("broken");
  };
  for (int i = 0; i < 5; ++i) runner->AddQueue(failing(), true);
  runner->AddQueue(Job("after", 0), true);
  // Enough steps to start the five, let them throw after their one-frame wait, and start the
  // queued job.
  engine.StepFrames(4);
  EXPECT_EQ(runner->activeCoroutinesCount, 0);
  EXPECT_EQ(started, (std::vector<std::string>{"after"}));
}

TEST_F(CoroutineRunnerTest, ADuplicateRunnerIsDestroyedWithAWarning) {
  Log::ClearHistory();
  GameObject* other = engine.CreateObject("Other");
  other->AddComponent<CoroutineRunner>();
  EXPECT_EQ(Log::History().back().message, "CoroutineRunner instance already exists. Destroying duplicate.");
  engine.Step();
  EXPECT_EQ(other->GetComponent<CoroutineRunner>(), nullptr);
  EXPECT_EQ(CoroutineRunner::instance.Get(), runner);
}

TEST_F(CoroutineRunnerTest, QueuedWorkDiesWithTheRunner) {
  for (int i = 0; i < 7; ++i) runner->AddQueue(Job("job", 50), true);
  engine.Step();
  engine.Destroy(&runner->GetGameObject());
  // Longer than the 50-frame jobs, so the two still queued would have started had the queue
  // outlived its runner.
  engine.StepFrames(60);
  EXPECT_EQ(started.size(), 5u);
  auto* later = engine.CreateObject("Later")->AddComponent<CoroutineRunner>();
  EXPECT_EQ(CoroutineRunner::instance.Get(), later);
}

TEST_F(CoroutineRunnerTest, RoutinesStoppedWithTheirHostFreeTheirSlots) {
  for (int i = 0; i < 5; ++i) runner->AddQueue(Job("long", 100), true);
  engine.Step();
  ASSERT_EQ(runner->activeCoroutinesCount, 5);
  runner->GetGameObject().SetActive(false);
  // Read without a step in between: deactivation releases the slots at once.
  EXPECT_EQ(runner->activeCoroutinesCount, 0);
}

TEST_F(CoroutineRunnerTest, WaitsHoldTheirSlotsAndCallbacksFreeTheirsAtTheEndOfTheFrame) {
  int calls = 0;
  runner->AddQueue([&] { ++calls; }, true);
  // The callback and four one-second waits fill the five slots; the next three entries have to
  // queue.
  for (int i = 0; i < 4; ++i) runner->EnqueueWait(1);
  runner->AddQueue(Job("after the callback", 0), true);
  runner->EnqueueWait(1);
  runner->AddQueue(Job("after a wait", 0), true);
  engine.Step();
  EXPECT_EQ(calls, 1);
  engine.StepSeconds(0.5);
  EXPECT_EQ(started, (std::vector<std::string>{"after the callback"}));
  // The callback's slot passed to the job and then to the fifth wait, so five waits are now
  // running.
  EXPECT_EQ(runner->activeCoroutinesCount, 5);
  // Brings the total past one second, when the first four waits end and the last job gets a slot.
  engine.StepSeconds(0.6);
  EXPECT_EQ(started.back(), "after a wait");
}

}  // namespace
}  // namespace tuvari::test
