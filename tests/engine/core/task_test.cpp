/*
 * Checks how tasks hand results and failures to the coroutines that await them. AddOne is the
 * common awaiter: it notes a step on either side of its await, which shows whether it ran straight
 * through or was suspended. A task that completes later resumes its awaiter from the engine's
 * queue during a step, so those tests step before they read the result.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/platform/log.h"

namespace tuvari::test {
namespace {

Task<int> Completed(int v) { co_return v; }

Task<int> AddOne(Task<int> inner, std::vector<std::string>& steps) {
  steps.push_back("before");
  int v = co_await inner;
  steps.push_back("after");
  co_return v + 1;
}

TEST(TaskTest, AwaitingACompletedTaskContinuesSynchronously) {
  Engine engine;
  std::vector<std::string> steps;
  Task<int> t = AddOne(Completed(41), steps);
  EXPECT_TRUE(t.IsCompleted());
  // 41 + 1, with no engine step in between.
  EXPECT_EQ(t.GetResult(), 42);
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
}

TEST(TaskTest, ALaterCompletionContinuesOnTheMainThreadQueue) {
  Engine engine;
  std::vector<std::string> steps;
  TaskCompletionSource<int> source;
  Task<int> t = AddOne(source.GetTask(), steps);
  source.SetResult(1);
  EXPECT_FALSE(t.IsCompleted());  // posted, not run inside SetResult
  engine.Step();
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_EQ(t.GetResult(), 2);
}

TEST(TaskTest, FailuresPropagateToAwaitersAndForgetLogsThem) {
  Engine engine;
  TaskCompletionSource<int> source;
  std::vector<std::string> steps;
  Task<int> t = AddOne(source.GetTask(), steps);
  // The failure comes after Forget, so it must be logged when it arrives; the handle still reports
  // it and rethrows it below.
  t.Forget();
  Log::ClearHistory();
  source.SetException(std::make_exception_ptr(std::runtime_error("no user")));
  engine.Step();
  EXPECT_TRUE(t.IsFaulted());
  EXPECT_THROW(t.GetResult(), std::runtime_error);
  ASSERT_FALSE(Log::History().empty());
  EXPECT_EQ(Log::History().back().type, LogType::Exception);
  EXPECT_NE(Log::History().back().message.find("no user"), std::string::npos);
}

TEST(TaskTest, CompletionSourceCompletesOnce) {
  TaskCompletionSource<void> source;
  EXPECT_TRUE(source.TrySetResult());
  EXPECT_FALSE(source.TrySetResult());
  // The Try form reports a second completion by returning false, the plain form by throwing.
  EXPECT_THROW(source.SetResult(), std::logic_error);
}

TEST(TaskTest, FramesThatNeverResumeAreFreedWithTheEngine) {
  // Outlives the engine's scope, so it can still be completed once the engine and the suspended
  // frame are gone.
  TaskCompletionSource<int> never;
  std::vector<std::string> steps;
  {
    Engine engine;
    AddOne(never.GetTask(), steps).Forget();
    EXPECT_EQ(SuspendedTaskCount(), 1u);
  }
  EXPECT_EQ(SuspendedTaskCount(), 0u);
  never.SetResult(1);  // nothing left to resume
}

}  // namespace
}  // namespace tuvari::test
