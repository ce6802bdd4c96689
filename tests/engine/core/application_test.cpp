#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/engine.h"

namespace tuvari::test {
namespace {

TEST(ApplicationTest, FrameRateAndQuitReachTheCurrentEngine) {
  Engine engine;
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  Application::SetTargetFrameRate(60);
  EXPECT_EQ(engine.GetTime().targetFrameRate, 60);
  Application::SetTargetFrameRate(0);  // not a rate: back to the front end's default
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  EXPECT_FALSE(engine.QuitRequested());
  Application::Quit();
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace tuvari::test
