/*
 * Checks the dispatcher that runs queued asynchronous actions on the main thread, one at a time,
 * and answers each caller with a Task<bool>. The engine's steps drive the queue, so results are
 * read only after enough frames have passed. A TaskCompletionSource often serves as a gate that
 * holds an action open, which keeps later ones waiting. The last tests call from a second thread
 * and must keep stepping the engine on the main thread until that caller is done.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/main_thread_dispatcher.h"

namespace tuvari::test {
namespace {

// Dispatcher objects in the engine, inactive and kept-across-loads ones included.
size_t DispatcherCount(const Engine& engine) { return engine.FindObjectsOfType<MainThreadDispatcher>(true).size(); }

// GetResult rethrows the failure of a faulted task, which is how the message is reached. A task
// that succeeded gives an empty text.
std::string ErrorOf(const Task<bool>& task) {
  try {
    task.GetResult();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(MainThreadDispatcherTest, OneObjectOneActionAtATimeAndFailuresAnswerFalse) {
  Engine engine;
  MainThreadDispatcher* d = MainThreadDispatcher::Instance();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(MainThreadDispatcher::Instance(), d);
  EXPECT_EQ(d->GetName(), "MainThreadDispatcher");
  TaskCompletionSource<void> gate;
  // Stays unfinished until the gate is set, so the two actions behind it cannot start.
  Task<bool> first = d->Enqueue([&] { return gate.GetTask(); });
  // The return type is written out because the body only throws; it would otherwise be deduced as
  // void.
  Task<bool> failing = d->Enqueue([]() -> Task<void> { throw std::runtime_error("nope"); });
  int ran = 0;
  Task<bool> third = d->Enqueue([&] {
    ++ran;
    return Task<void>::CompletedTask();
  });
  engine.StepFrames(3);
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_EQ(ran, 0);  // the first still runs
  gate.SetResult();
  // The failing action and the third one still need their own turns after the gate opens, hence
  // several frames.
  engine.StepFrames(5);
  EXPECT_TRUE(first.GetResult());
  // An action that throws answers false; its task does not fault, and the queue moves on.
  EXPECT_FALSE(failing.GetResult());
  EXPECT_TRUE(third.GetResult());
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(d->IsProcessing());
}

TEST(MainThreadDispatcherTest, StartsAtMostOneActionPerFrame) {
  Engine engine;
  MainThreadDispatcher* d = MainThreadDispatcher::Instance();
  std::vector<int> ran;
  for (int i = 0; i < 3; ++i)
    d->Enqueue([&ran, i] {
      ran.push_back(i);
      return Task<void>::CompletedTask();
    });
  // The actions complete at once, yet a single Step runs just the first. The limit is on starts
  // per frame, not on waiting.
  engine.Step();
  EXPECT_EQ(ran, (std::vector<int>{0}));
  engine.Step();
  EXPECT_EQ(ran, (std::vector<int>{0, 1}));
}

TEST(MainThreadDispatcherTest, AnActionWhoseTaskFaultsLaterAnswersFalseAndTheQueueGoesOn) {
  Engine engine;
  MainThreadDispatcher* d = MainThreadDispatcher::Instance();
  TaskCompletionSource<void> gate;
  Task<bool> faulting = d->Enqueue([&] { return gate.GetTask(); });
  bool nextRan = false;
  Task<bool> next = d->Enqueue([&] {
    nextRan = true;
    return Task<void>::CompletedTask();
  });
  // Extra frames show that the queue stays held while the first action's task is pending.
  engine.StepFrames(2);
  EXPECT_TRUE(d->IsProcessing());
  // Here the action itself returned normally and its task fails afterwards, a different path from
  // throwing inside the call.
  gate.SetException(std::make_exception_ptr(std::runtime_error("lost connection")));
  engine.StepFrames(3);
  // The failure is turned into the result false, so GetResult does not rethrow here.
  EXPECT_FALSE(faulting.GetResult());
  EXPECT_TRUE(nextRan);
  EXPECT_TRUE(next.GetResult());
}

TEST(MainThreadDispatcherTest, InsideABuildOneDispatcherIsMadeAndReturned) {
  Engine engine;
  MainThreadDispatcher* first = nullptr;
  MainThreadDispatcher* second = nullptr;
  engine.Build([&] {
    first = MainThreadDispatcher::Instance();
    // The second call comes while the Build is still going on and must find the object made by the
    // first instead of adding another.
    second = MainThreadDispatcher::Instance();
  });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(second, first);
  EXPECT_EQ(DispatcherCount(engine), 1u);
  // By the end of the Build the dispatcher has awoken, so it can take actions straight away.
  EXPECT_TRUE(first->HasAwoken());
  EXPECT_EQ(MainThreadDispatcher::Instance(), first);
  int ran = 0;
  Task<bool> done = first->Enqueue([&] {
    ++ran;
    return Task<void>::CompletedTask();
  });
  engine.StepFrames(2);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(done.GetResult());
  EXPECT_EQ(DispatcherCount(engine), 1u);
}

TEST(MainThreadDispatcherTest, AnotherDispatcherMadeInTheSameBuildIsDestroyed) {
  Engine engine;
  MainThreadDispatcher* registered = nullptr;
  engine.Build([&] {
    // Added before Instance is called in the same Build, yet the one that Instance returns is the
    // one that survives.
    engine.CreateObject("Placed")->AddComponent<MainThreadDispatcher>();
    registered = MainThreadDispatcher::Instance();
  });
  engine.Step();
  EXPECT_EQ(DispatcherCount(engine), 1u);
  EXPECT_EQ(MainThreadDispatcher::Instance(), registered);
  // The whole object of the extra dispatcher is gone, not just its component.
  EXPECT_EQ(engine.FindIncludingInactive("Placed"), nullptr);
}

// The dispatcher going faults the running action and the waiting ones; a late
// completion of the running action changes nothing, and later actions are refused.
TEST(MainThreadDispatcherTest, GoingAwayFaultsEveryUnfinishedTask) {
  Engine engine;
  MainThreadDispatcher* d = MainThreadDispatcher::Instance();
  TaskCompletionSource<void> gate;
  Task<bool> running = d->Enqueue([&] { return gate.GetTask(); });
  int laterRan = 0;
  std::vector<Task<bool>> waiting;
  for (int i = 0; i < 2; ++i)
    waiting.push_back(d->Enqueue([&] {
      ++laterRan;
      return Task<void>::CompletedTask();
    }));
  // One Step starts the gated action and leaves the other two in the queue, so both kinds of
  // unfinished task are present when the object goes.
  engine.Step();
  ASSERT_TRUE(d->IsProcessing());
  engine.Destroy(&d->GetGameObject());
  // The tasks are checked after a further Step, once the destruction has been carried out.
  engine.Step();
  for (const Task<bool>& t : waiting) {
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_EQ(ErrorOf(t), "MainThreadDispatcher went away before the action finished");
  }
  EXPECT_TRUE(running.IsFaulted());
  // The action finishes after its caller was already answered, and the faulted state must stand.
  gate.SetResult();
  engine.StepFrames(3);
  EXPECT_TRUE(running.IsFaulted());
  EXPECT_EQ(laterRan, 0);

  // Instance must not hand back the destroyed dispatcher; it has to give a new one that runs
  // actions again.
  MainThreadDispatcher* next = MainThreadDispatcher::Instance();
  ASSERT_NE(next, nullptr);
  Task<bool> fresh = next->Enqueue([] { return Task<void>::CompletedTask(); });
  engine.Step();
  EXPECT_TRUE(fresh.GetResult());
}

TEST(MainThreadDispatcherTest, TheEngineGoingWakesTheWaitingCallers) {
  // Declared outside the block because it is read after the engine has been destroyed.
  Task<bool> waiting;
  {
    Engine engine;
    MainThreadDispatcher* d = MainThreadDispatcher::Instance();
    TaskCompletionSource<void> never;
    // This action never completes, so the one enqueued next is still waiting when the engine goes.
    d->Enqueue([&] { return never.GetTask(); });
    waiting = d->Enqueue([] { return Task<void>::CompletedTask(); });
    engine.Step();
  }
  EXPECT_TRUE(waiting.IsFaulted());
}

// Steps the engine until `finished` is set (or a long bound of frames passes).
void StepUntil(Engine& engine, const std::atomic<bool>& finished) {
  for (int frame = 0; frame < 200000 && !finished.load(); ++frame) {
    engine.Step();
    // Gives the calling thread a chance to run between frames.
    std::this_thread::yield();
  }
}

// Another thread enqueues and polls each task while the main thread completes it.
TEST(MainThreadDispatcherThreadsTest, TasksArePolledFromAnotherThreadWhileTheMainThreadCompletesThem) {
  Engine engine;
  MainThreadDispatcher* d = MainThreadDispatcher::Instance();
  const std::thread::id mainThread = std::this_thread::get_id();
  constexpr int kActions = 20;
  std::vector<std::thread::id> ranOn;  // written on the main thread only
  std::vector<bool> results;
  // Atomic because the caller sets it while the main thread polls it. The two vectors need no
  // lock: each is written by one thread and compared after the join.
  std::atomic<bool> finished = false;
  std::thread caller([&] {
    for (int i = 0; i < kActions; ++i) {
      Task<bool> task = d->Enqueue([&] {
        ranOn.push_back(std::this_thread::get_id());
        return Task<void>::CompletedTask();
      });
      while (!task.IsCompleted()) std::this_thread::yield();
      results.push_back(task.GetResult());
    }
    // Set after the last result is stored, so the engine is stepped until all 20 actions have been
    // answered.
    finished = true;
  });
  // Stepping has to come before the join: the caller waits for tasks that only the main thread
  // completes, so joining first would block both.
  StepUntil(engine, finished);
  caller.join();
  EXPECT_EQ(results, std::vector<bool>(kActions, true));
  // Twenty entries, all with the main thread's id, show that each action ran once and never on the
  // caller.
  EXPECT_EQ(ranOn, std::vector<std::thread::id>(kActions, mainThread));
}

TEST(MainThreadDispatcherThreadsTest, ACallerPollingFromAnotherThreadWakesWhenTheDispatcherGoes) {
  Engine engine;
  MainThreadDispatcher* d = MainThreadDispatcher::Instance();
  TaskCompletionSource<void> never;
  // Occupies the dispatcher, so the caller's action below cannot run and its task stays pending.
  d->Enqueue([&] { return never.GetTask(); });
  std::atomic<bool> queued = false;
  std::atomic<bool> finished = false;
  bool faulted = false;
  std::thread caller([&] {
    Task<bool> task = d->Enqueue([] { return Task<void>::CompletedTask(); });
    // Set only after Enqueue has returned, so the main thread cannot destroy the dispatcher before
    // there is a waiting task.
    queued = true;
    while (!task.IsCompleted()) std::this_thread::yield();
    // A plain bool is enough, since the main thread reads it only after the join.
    faulted = task.IsFaulted();
    finished = true;
  });
  while (!queued.load()) std::this_thread::yield();
  engine.StepFrames(2);
  engine.Destroy(&d->GetGameObject());
  // The engine keeps running after Destroy so that the removal takes effect; that faults the
  // pending task and ends the caller's polling loop.
  StepUntil(engine, finished);
  caller.join();
  EXPECT_TRUE(faulted);
}

}  // namespace
}  // namespace tuvari::test
