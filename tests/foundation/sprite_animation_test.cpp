/*
 * Steps a sprite player on a simulated clock and checks which sprite shows after each engine
 * frame, when playing ends and how often the completion callback runs. Make configures the object
 * before its hooks run, so playback begins by itself on enabling; the tests then step the engine
 * and read the index, the sprite and the counter. Playing is tied to the component being enabled,
 * so enabling a finished player starts it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/sprite_animation.h"

namespace tuvari::test {
namespace {

SpriteRef Frame(std::string name) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  return s;
}

std::vector<SpriteRef> Frames(int count) {
  std::vector<SpriteRef> out;
  for (int i = 0; i < count; ++i) out.push_back(Frame("f" + std::to_string(i)));
  return out;
}

// 20 frames per second of game time, so one animation frame at 10 fps lasts two.
class SpriteAnimationTest : public ::testing::Test {
 protected:
  Engine engine{std::make_unique<SimulatedClock>(0.05)};
  GameObject* bird = nullptr;
  SpriteRenderer* renderer = nullptr;
  SpriteAnimation* animation = nullptr;
  int completions = 0;

  void Make(int frames, bool loop) {
    // The hooks wait until this function returns, so frames, loop and callback are in place when
    // the enable hook starts playing.
    engine.Build([&] {
      bird = engine.CreateObject("Bird");
      renderer = bird->AddComponent<SpriteRenderer>();
      animation = bird->AddComponent<SpriteAnimation>();
      animation->SetFrames(Frames(frames));
      animation->Loop = loop;
      animation->OnComplete = [this] { ++completions; };
    });
  }
  std::string Shown() const { return renderer->GetSprite() ? renderer->GetSprite()->name : ""; }
  // The shown frame after each engine frame.
  std::vector<std::string> Record(int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      engine.Step();
      out.push_back(Shown());
    }
    return out;
  }
};

TEST_F(SpriteAnimationTest, FourFramesWithoutLoopEachShowATenthThenComplete) {
  Make(4, false);
  EXPECT_EQ(Shown(), "f0");  // the enable hook plays from the first frame
  // One step is 0.05 seconds and a frame lasts 0.1, so the sprite changes on steps 2, 4 and 6. The
  // last frame also gets its full tenth before completion, and its sprite stays up afterwards.
  std::vector<std::string> expected{"f0", "f1", "f1", "f2", "f2", "f3", "f3", "f3", "f3", "f3"};
  EXPECT_EQ(Record(10), expected);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_TRUE(bird->ActiveSelf());
}

TEST_F(SpriteAnimationTest, LoopWrapsToTheFirstFrame) {
  Make(2, true);
  // After f1 has had its two steps the index returns to 0 on step 4, and no completion is
  // reported.
  std::vector<std::string> expected{"f0", "f1", "f1", "f0", "f0", "f1"};
  EXPECT_EQ(Record(6), expected);
  EXPECT_TRUE(animation->IsPlaying());
  EXPECT_EQ(completions, 0);
}

TEST_F(SpriteAnimationTest, AHitchAdvancesOneFrameOnly) {
  Make(4, false);
  // Half a second is worth five animation frames at 10 fps, yet one step may advance only one, so
  // no frame is skipped.
  static_cast<SimulatedClock&>(engine.GetClock()).SetFrameSeconds(0.5);
  engine.Step();
  EXPECT_EQ(animation->FrameIndex, 1);
  EXPECT_EQ(Shown(), "f1");
}

TEST_F(SpriteAnimationTest, PlayKeepsARunningPlayAndForcePlayRestarts) {
  Make(4, false);
  engine.StepFrames(3);
  ASSERT_EQ(animation->FrameIndex, 1);
  // A running play ignores the requested index; only ForcePlay jumps, and it shows the new sprite
  // without waiting for a step.
  animation->Play(3);
  EXPECT_EQ(animation->FrameIndex, 1);
  animation->ForcePlay(3);
  EXPECT_EQ(animation->FrameIndex, 3);
  EXPECT_EQ(Shown(), "f3");
}

TEST_F(SpriteAnimationTest, ForcePlayOnAStoppedAnimatorWinsOverTheEnableHook) {
  Make(4, false);
  animation->Stop();
  ASSERT_FALSE(animation->IsPlaying());
  // Restarting enables the component, whose hook would play from frame 0; the requested frame 2
  // has to survive that.
  animation->ForcePlay(2);
  EXPECT_TRUE(animation->IsPlaying());
  EXPECT_EQ(animation->FrameIndex, 2);
  EXPECT_EQ(Shown(), "f2");
}

TEST_F(SpriteAnimationTest, SetFrameStopKeepsTheShownSprite) {
  Make(4, false);
  // Only the index moves here. The renderer keeps f0, so index and shown sprite differ on purpose.
  animation->SetFrameStop(3);
  EXPECT_EQ(animation->FrameIndex, 3);
  EXPECT_EQ(Shown(), "f0");
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(SpriteAnimationTest, DeactivateAfterPlaySkipsTheCallback) {
  Make(2, false);
  animation->DeactivateGOAfterPlay = true;
  // Two frames take 0.2 seconds, four steps, so six steps are well past the end.
  engine.StepFrames(6);
  EXPECT_FALSE(bird->ActiveSelf());
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(SpriteAnimationTest, ReenablingPlaysFromTheStartAndTheCallbackRunsOnce) {
  Make(2, false);
  engine.StepFrames(6);
  ASSERT_EQ(completions, 1);
  // Finishing left the component disabled, so this runs the enable hook and plays from f0.
  animation->SetEnabled(true);
  EXPECT_EQ(Shown(), "f0");
  engine.StepFrames(6);
  EXPECT_EQ(completions, 1);  // cleared after it ran
}

TEST_F(SpriteAnimationTest, NoFramesOrZeroRateStops) {
  Make(0, false);
  EXPECT_FALSE(animation->IsPlaying());
  animation->SetFrames(Frames(2));
  // A rate of 0 has no finite frame time, so the player has to stop instead of waiting on its
  // first frame.
  animation->SetFps(0);
  animation->ForcePlay(0);
  engine.Step();
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(SpriteAnimationTest, ReadOnlyFigures) {
  Make(4, false);
  animation->SetFps(8);
  EXPECT_EQ(animation->FrameCount(), 4);
  // One frame lasts 1 / 8 = 0.125 seconds, and four of them 0.5.
  EXPECT_FLOAT_EQ(animation->FrameTime(), 0.125f);
  EXPECT_FLOAT_EQ(animation->EstimatedDuration(), 0.5f);
}

}  // namespace
}  // namespace tuvari::test
