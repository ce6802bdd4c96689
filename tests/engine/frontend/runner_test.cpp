/*
 * Checks how a run is driven from start to end: RunFrames steps an engine until a limit or a quit
 * request, calls the hooks around its frames and returns a summary line. A Witness component
 * writes the engine's callbacks into the same journal that the beforeQuit hook uses, so their
 * relative order can be compared. Further tests cover the set of standard systems and the frame
 * rate that paces a window.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/draw/screen_capture.h"
#include "engine/frontend/headless_runner.h"
#include "engine/frontend/launch_options.h"
#include "engine/frontend/standard_systems.h"
#include "engine/frontend/window_runner.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/tween/tween_system.h"

namespace tuvari::test {
namespace {

// The engine creates the components, so they reach the current test's list through this pointer.
// The fixture sets it before each test, and it must be set whenever a Witness gets a callback.
std::vector<std::string>* journal = nullptr;

class Witness : public Component {
 protected:
  void OnApplicationFocus(bool f) override {
    // The frame number is recorded to show when the focus arrives, not just that it does.
    journal->push_back((f ? "focus@" : "blur@") + std::to_string(GetEngine().GetTime().frameCount));
  }
  void OnApplicationQuit() override { journal->push_back("quit"); }
};

class RunFramesTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &events; }
  void TearDown() override { journal = nullptr; }
  LaunchOptions Frames(long long n) {
    LaunchOptions o;
    o.frames = n;
    return o;
  }
  // Declared before the engine and so destroyed after it.
  std::vector<std::string> events;
  Engine engine;
};

TEST_F(RunFramesTest, FocusFollowsStartUpAndTheLastFrameComesBeforeQuit) {
  engine.CreateObject("Witness")->AddComponent<Witness>();
  int frames = 0;
  RunHooks hooks;
  hooks.afterFrame = [&] { ++frames; };
  hooks.beforeQuit = [&] { events.push_back("last frame"); };
  const std::string summary = RunFrames(engine, Frames(5), hooks);
  EXPECT_EQ(frames, 5);
  // Focus is reported once, at frame count 2, and the hook's entry stands before the component's
  // quit callback.
  EXPECT_EQ(events, (std::vector<std::string>{"focus@2", "last frame", "quit"}));
  EXPECT_NE(summary.find("headless: scene="), std::string::npos);
  // Five frames at 60 a second make 0.083 seconds.
  EXPECT_NE(summary.find(" frames=5 seconds=0.083"), std::string::npos);
}

TEST_F(RunFramesTest, TheRunEndsAtItsSecondsItsFramesOrAQuitRequest) {
  LaunchOptions seconds;
  seconds.seconds = 0.5;
  RunFrames(engine, seconds);
  // Half a second at 60 frames a second is 30 frames.
  EXPECT_EQ(engine.GetTime().frameCount, 30);
  Engine other;
  LaunchOptions none;
  // A request made before the run starts ends it without a single frame, even though no limit is
  // set in the options.
  other.RequestQuit();
  RunFrames(other, none);
  EXPECT_EQ(other.GetTime().frameCount, 0);
  EXPECT_TRUE(RunLimitReached(other, none, kDefaultRunSeconds));
}

TEST(StandardSystemsTest, EveryRunHasItsSystemsAndTheGivenSoundBackend) {
  Engine engine;
  auto backend = std::make_unique<RecordingAudioBackend>();
  // The address is taken before the move, to prove later that the audio system uses this very
  // backend.
  RecordingAudioBackend* given = backend.get();
  AddStandardSystems(engine, std::move(backend));
  EXPECT_NE(engine.GetSystem<InputSystem>(), nullptr);
  EXPECT_NE(engine.GetSystem<TweenSystem>(), nullptr);
  EXPECT_NE(engine.GetSystem<PhysicsSystem>(), nullptr);
  EXPECT_NE(engine.GetSystem<ScreenCaptureSystem>(), nullptr);
  ASSERT_NE(engine.GetSystem<AudioSystem>(), nullptr);
  EXPECT_EQ(engine.GetSystem<AudioSystem>()->Recording(), given);
}

TEST(WindowRunnerTest, ThePaceIsTheGamesFrameRateOrSixty) {
  Engine engine;
  // A new engine, with no frame rate set by the game, gives the fallback of 60.
  EXPECT_EQ(PacedFrameRate(engine), 60);
  engine.GetTime().targetFrameRate = 30;
  EXPECT_EQ(PacedFrameRate(engine), 30);
}

}  // namespace
}  // namespace tuvari::test
