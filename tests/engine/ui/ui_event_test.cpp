/*
 * Checks the order and lifetime of ordinary and lasting UiEvent listeners by letting each append a
 * word to one shared string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace tuvari::test {
namespace {

struct Part : Component {
  // Must point at a live string before the event fires, because Heard writes through it.
  std::string* calls = nullptr;
  void Heard() { *calls += "part "; }
};

TEST(UiEventTest, LastingListenersRunLastAndOutliveRemoveAllListeners) {
  Engine engine;
  std::string calls;
  Part* part = engine.CreateObject("Control")->AddComponent<Part>();
  part->calls = &calls;
  UiEvent<> click;
  // Registered first, yet its word is expected last, so the order of adding does not decide
  // between the two kinds.
  const auto lasting = click.AddLastingListener(part, &Part::Heard);
  click.AddListener([&] { calls += "screen "; });
  click.Invoke();
  EXPECT_EQ(calls, "screen part ");

  calls.clear();
  click.RemoveAllListeners();
  click.AddListener([&] { calls += "rebound "; });
  click.Invoke();
  EXPECT_EQ(calls, "rebound part ");
  EXPECT_EQ(click.ListenerCount(), 2u);

  calls.clear();
  EXPECT_TRUE(click.RemoveListener(lasting));
  click.Invoke();
  EXPECT_EQ(calls, "rebound ");
}

}  // namespace
}  // namespace tuvari::test
