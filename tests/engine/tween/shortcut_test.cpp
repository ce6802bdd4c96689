/*
 * Runs the ready-made tweens for transforms, sprites and audio sources on simulated frames and
 * reads back the component values they write. Each test builds its objects in the fixture's
 * engine, starts a tween and then steps frames, since a running tween moves only when frames pass.
 * A finished tween is compared exactly because it has to land on its target, while values in
 * mid-flight get a small tolerance. Kill, Pause, Play and Complete find tweens by the address of
 * the component they write to and return how many they touched.
 */
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/audio_tweens.h"
#include "engine/tween/jump.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace tuvari::test {
namespace {

class ShortcutTest : public TweenTest {
 protected:
  Transform& Make(const char* name) { return engine.CreateObject(name)->GetTransform(); }
};

TEST_F(ShortcutTest, PositionTweensWorldLocalAndOneAxis) {
  Transform& parent = Make("Parent");
  parent.SetPosition({100, 0, 0});
  Transform& child = engine.CreateObject("Child", &parent.GetGameObject())->GetTransform();
  Tweens::LocalMove(child, {1, 2, 0}, 0.5f);
  Tweens::Move(parent, {100, 50, 0}, 0.5f);
  Run(0.5);
  EXPECT_EQ(child.GetLocalPosition(), (Vector3{1, 2, 0}));
  // The parent ends at (100, 50, 0) and the child at local (1, 2, 0), so the world sum is (101,
  // 52, 0). This holds only if LocalMove writes local space while the parent is moving.
  EXPECT_EQ(child.GetPosition(), (Vector3{101, 52, 0}));

  // One axis only: the other is free for other code each frame.
  Transform& pipe = Make("Pipe");
  Tweens::MoveX(pipe, -10, 1).SetEase(Ease::Linear);
  Run(0.5);
  // Keeps the x reached so far and changes y alone. If MoveX wrote the whole vector, the second
  // half of the tween would overwrite this 3.
  pipe.SetPosition({pipe.GetPosition().x, 3, 0});
  Run(0.5);
  EXPECT_EQ(pipe.GetPosition(), (Vector3{-10, 3, 0}));
  Tweens::LocalMoveY(pipe, 7, 0.1f);
  Run(0.1);
  EXPECT_EQ(pipe.GetLocalPosition(), (Vector3{-10, 7, 0}));
}

TEST_F(ShortcutTest, RotationTakesTheShortWayAndEndsOnTheGivenAngles) {
  Transform& bird = Make("Bird");
  bird.SetLocalEulerAngles({0, 0, 350});
  // -90 is the same heading as 270, so the short way from 350 is 80 degrees down. That is about
  // 5.3 degrees a frame over 15 frames.
  Tweens::LocalRotate(bird, {0, 0, -90}, 0.25f).SetEase(Ease::Linear);
  engine.StepFrames(1);
  EXPECT_LT(bird.GetLocalEulerAngles().z, 350);  // down through 340, not up through 360
  EXPECT_GT(bird.GetLocalEulerAngles().z, 270);
  Run(0.25);
  // The last step writes the angles as they were given, so this reads -90 and not the equivalent
  // 270.
  EXPECT_EQ(bird.GetLocalEulerAngles().z, -90);

  Transform& spinner = Make("Spinner");
  Tweens::Rotate(spinner, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Run(0.5);
  // FastBeyond360 travels the full 720 degrees, and the angle is read back unwrapped: half way is
  // 360, not 0.
  EXPECT_NEAR(spinner.GetEulerAngles().z, 360, 1e-2f);
  Run(0.5);
  EXPECT_EQ(spinner.GetEulerAngles().z, 720);
}

TEST_F(ShortcutTest, ScaleTweensTheLocalScale) {
  Transform& button = Make("Button");
  Tweens::Scale(button, 0.9f, 0.1f).SetEase(Ease::OutSine);
  Run(0.1);
  EXPECT_EQ(button.GetLocalScale(), (Vector3{0.9f, 0.9f, 0.9f}));
  Tweens::Scale(button, Vector3{1.05f, 1.05f, 1}, 0.35f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  // Out and back takes 2 x 0.35 s, so x is at its starting 0.9 again. The loop is endless and
  // never lands for good, hence the tolerance.
  Run(0.7);
  EXPECT_NEAR(button.GetLocalScale().x, 0.9f, 1e-3f);
}

TEST_F(ShortcutTest, AShakeSwingsWithinItsStrengthAndSettlesWhereItBegan) {
  Transform& egg = Make("Egg");
  egg.SetLocalEulerAngles({0, 0, 5});
  Tweens::ShakeRotation(egg, 0.1f, {0, 0, 8}, 10, 90, true);
  float widest = 0;
  // Six frames are the whole 0.1 s, so the last pass also covers the step that puts the angle back
  // to 5.
  for (int i = 0; i < 6; ++i) {
    engine.Step();
    const float z = egg.GetLocalEulerAngles().z;
    widest = std::max(widest, std::fabs(z - 5));
    EXPECT_LE(std::fabs(z - 5), 8.0f + 1e-4f);
    EXPECT_EQ(egg.GetLocalEulerAngles().x, 0);
  }
  // Without a lower bound, a shake that never moved would pass the checks above.
  EXPECT_GT(widest, 0.5f);
  EXPECT_EQ(egg.GetLocalEulerAngles(), (Vector3{0, 0, 5}));

  // A longer shake goes back and forth about vibrato times a second.
  Tweens::ShakeRotation(egg, 1, {0, 0, 8}, 10, 90, false);
  int turns = 0;
  float last = 0;
  for (int i = 0; i < 60; ++i) {
    engine.Step();
    const float side = egg.GetLocalEulerAngles().z - 5;
    // A negative product means the egg crossed its rest angle. Frames exactly at rest leave `last`
    // alone, so 3, 0, -2 still counts as one turn.
    if (side * last < 0) ++turns;
    if (side != 0) last = side;
  }
  EXPECT_GE(turns, 8);
  EXPECT_EQ(egg.GetLocalEulerAngles(), (Vector3{0, 0, 5}));
}

TEST_F(ShortcutTest, JumpOffsetsAreParabolicHops) {
  struct Case {
    float t;
    int jumps;
    float expected;
  };
  // Each hop is a parabola of height 400: a quarter of the way through one hop gives 4 x 0.25 x
  // 0.75 x 400 = 300. With two hops, t = 0.25 is the top of the first and t = 0.5 the landing
  // between them. Zero jumps must give 0.
  const Case cases[] = {{0, 1, 0}, {0.5f, 1, 400}, {0.25f, 1, 300}, {1, 1, 0}, {0.25f, 2, 400}, {0.5f, 2, 0},
                        {0.5f, 0, 0}};
  for (const Case& c : cases) EXPECT_NEAR(JumpOffset(c.t, 400, c.jumps), c.expected, 1e-3f) << c.t << "/" << c.jumps;

  Transform& icon = Make("Icon");
  icon.SetLocalPosition({-100, 0, 0});
  Tweens::LocalJump(icon, Vector3::Zero(), 300, 1, 1).SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_NEAR(icon.GetLocalPosition().x, -50, 1e-2f);
  EXPECT_NEAR(icon.GetLocalPosition().y, 300, 1e-2f);
  Run(0.5);
  EXPECT_EQ(icon.GetLocalPosition(), Vector3::Zero());
}

TEST_F(ShortcutTest, AHelmetBlinkFadesSixTimesAndEndsOpaque) {
  auto* helmet = engine.CreateObject("Helmet")->AddComponent<SpriteRenderer>();
  helmet->SetColor({0.5f, 0.6f, 0.7f, 1});
  Tweens::Fade(*helmet, 0, 0.1f).SetEase(Ease::InOutSine).SetLoops(6, LoopType::Yoyo).OnComplete(Note("done"));
  Run(0.1);
  EXPECT_EQ(helmet->GetAlpha(), 0);
  // 0.55 s have passed by now and six loops need 0.6 s, so completion must still be pending.
  Run(0.45);
  EXPECT_TRUE(journal.empty());
  Run(0.05);
  EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
  EXPECT_EQ(helmet->GetColor(), (Color{0.5f, 0.6f, 0.7f, 1}));  // only the opacity moved
}

TEST_F(ShortcutTest, TintMovesTheWholeColour) {
  auto* r = engine.CreateObject("Flash")->AddComponent<SpriteRenderer>();
  Tweens::Tint(*r, {1, 0, 0, 0.5f}, 0.2f);
  Run(0.2);
  EXPECT_EQ(r->GetColor(), (Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(Tweens::IsTweening(r));
}

TEST_F(ShortcutTest, MusicFadesAndAFadeCanBeStoppedByItsSource) {
  GameObject* home = engine.CreateObject("Home");
  // The source is added and silenced while its object is inactive, so it first becomes active at
  // volume 0.
  home->SetActive(false);
  auto* music = home->AddComponent<AudioSource>();
  music->SetVolume(0);
  home->SetActive(true);
  Tweens::Fade(*music, 0.6f, 0.5f).SetEase(Ease::Linear);
  Run(0.25);
  EXPECT_NEAR(music->GetVolume(), 0.3f, 1e-3f);
  EXPECT_EQ(Tweens::Kill(music), 1);  // "stop any fade"
  // Starts from the 0.3 that the killed fade left behind, as no start value is given.
  Tweens::Fade(*music, 0, 0.5f);
  Run(0.5);
  EXPECT_EQ(music->GetVolume(), 0);
}

TEST_F(ShortcutTest, PausingAndPlayingByTarget) {
  Transform& t = Make("T");
  Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_EQ(Tweens::Pause(&t), 1);
  EXPECT_EQ(Tweens::PlayingCount(), 0);
  Run(0.5);
  EXPECT_NEAR(t.GetPosition().x, 5, 1e-3f);
  EXPECT_EQ(Tweens::Play(&t), 1);
  // Complete writes the end value within the call; no frame runs before the next check.
  EXPECT_EQ(Tweens::Complete(&t), 1);
  EXPECT_EQ(t.GetPosition().x, 10);
}

}  // namespace
}  // namespace tuvari::test
