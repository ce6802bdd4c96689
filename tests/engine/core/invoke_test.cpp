/*
 * Checks the delayed and repeating calls a component schedules under a name: when they run, and
 * how cancelling, destroying the host, freezing time or deactivating the host affects them.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace tuvari::test {
namespace {

class Host : public Component {};

class InvokeTest : public ::testing::Test {
 protected:
  Engine engine;
  // Uses the engine, so it must be declared after it.
  Host* host = engine.CreateObject("Host")->AddComponent<Host>();
};

TEST_F(InvokeTest, RepeatingCallRunsAtItsRateUntilCancelledByName) {
  std::vector<double> times;
  host->InvokeRepeating("Flap", 0.15f, 0.45f, [&] { times.push_back(Time::GameTime()); });
  EXPECT_TRUE(host->IsInvoking("Flap"));
  // Due at 0.15 + n * 0.45; the fourth call, at 1.50, lies past the 1.1 s stepped.
  engine.StepSeconds(1.1);
  ASSERT_EQ(times.size(), 3u);  // 0.15, 0.60, 1.05
  EXPECT_NEAR(times[0], 0.15, 1.0 / 60);
  EXPECT_NEAR(times[2], 1.05, 1.0 / 60);
  host->CancelInvoke("Flap");
  EXPECT_FALSE(host->IsInvoking("Flap"));
  engine.StepSeconds(1);
  EXPECT_EQ(times.size(), 3u);
}

TEST_F(InvokeTest, CallsAreDroppedWithTheirHost) {
  int calls = 0;
  host->Invoke("Later", 0.5f, [&] { ++calls; });
  engine.Destroy(&host->GetGameObject());
  engine.StepSeconds(1);
  EXPECT_EQ(calls, 0);
  // The entry itself must be gone, not just skipped when due.
  EXPECT_EQ(engine.Invokes().Count(), 0u);
}

TEST_F(InvokeTest, CallsCountGameTimeAndKeepRunningWhileTheHostIsInactive) {
  int calls = 0;
  host->Invoke("Later", 0.5f, [&] { ++calls; });
  Time::SetTimeScale(0);
  engine.StepSeconds(1);
  EXPECT_EQ(calls, 0);
  Time::SetTimeScale(1);
  host->GetGameObject().SetActive(false);
  // The frozen second did not count towards the 0.5 s; this one does, although the host is
  // inactive.
  engine.StepSeconds(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tuvari::test
