/*
 * Pins down what an Event does when its handlers change: in the middle of a raise, after the
 * object behind a member handler is destroyed, and on a clear. Handlers note their runs in local
 * vectors and counters, which the tests compare with the raises made.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/event.h"

namespace tuvari::test {
namespace {

struct Listener : Component {
  std::vector<int>* seen = nullptr;
  void OnValue(int v) { seen->push_back(v); }
};

TEST(EventTest, HandlersAddedOrRemovedDuringARaiseTakeEffectFromTheNextRaise) {
  Event<int> event;
  std::vector<std::string> calls;
  // Both ids are captured by reference, because the first handler is added before either is known.
  // Zero stands for not yet added, so the late handler is added once, not on each raise.
  Event<int>::HandlerId late = 0;
  Event<int>::HandlerId second = 0;
  event.Add([&](int) {
    calls.push_back("first");
    if (!late) late = event.Add([&](int) { calls.push_back("late"); });
    event.Remove(second);
  });
  second = event.Add([&](int) { calls.push_back("second"); });
  event.Raise(1);
  // The second handler still runs although it was removed before its turn, and the late one waits.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventTest, AHandlerMayRemoveItself) {
  Event<> event;
  int runs = 0;
  Event<>::HandlerId id = 0;
  // Captured by reference: the id is assigned only once Add has returned.
  id = event.Add([&] {
    ++runs;
    event.Remove(id);
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(event.IsEmpty());
}

TEST(EventTest, MemberHandlersAreRemovedByIdentityAndSkippedOnceTheirObjectIsDestroyed) {
  Engine engine;
  std::vector<int> seenA, seenB;
  auto* a = engine.CreateObject("A")->AddComponent<Listener>();
  auto* b = engine.CreateObject("B")->AddComponent<Listener>();
  a->seen = &seenA;
  b->seen = &seenB;
  Event<int> event;
  event.Add(a, &Listener::OnValue);
  event.Add(b, &Listener::OnValue);
  event.Raise(1);
  EXPECT_TRUE(event.Remove(a, &Listener::OnValue));
  // The result tells whether a handler was found, so removing the same pair again gives false.
  EXPECT_FALSE(event.Remove(a, &Listener::OnValue));
  event.Raise(2);
  engine.Destroy(&b->GetGameObject());
  event.Raise(3);  // b is marked destroyed: skipped even before the flush
  EXPECT_EQ(seenA, (std::vector<int>{1}));
  EXPECT_EQ(seenB, (std::vector<int>{1, 2}));
}

TEST(EventTest, ClearDropsEveryHandler) {
  Event<> event;
  int runs = 0;
  event.Add([&] { ++runs; });
  event.Clear();
  event.Raise();
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(event);
}

}  // namespace
}  // namespace tuvari::test
