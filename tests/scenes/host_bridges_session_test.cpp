/*
 * Checks that start-up makes a single remote logger and that the same object is still in place
 * once home is reached.
 */
#include <gtest/gtest.h>

#include "services/webgl_logger.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

TEST_F(SessionTest, TheRemoteLogSinkIsTheStartUpScenesOneLoggerAndOutlivesTheSceneChange) {
  Launch();
  WebGLLogger* logger = WebGLLogger::Instance();
  ASSERT_NE(logger, nullptr);
  EXPECT_EQ(logger->GetGameObject().GetName(), "Backend");
  ASSERT_TRUE(ReachHome());
  EXPECT_EQ(WebGLLogger::Instance(), logger);
  // Inactive objects count too, so a hidden second logger would be found.
  EXPECT_EQ(engine.FindObjectsOfType<WebGLLogger>(true).size(), 1u);
  EXPECT_FALSE(Logged("[SingletonComponent]"));
}

}  // namespace
}  // namespace tuvari::test
