/*
 * Runs UI tweens on real elements frame by frame and checks values part way, at the end and after
 * a kill. A test starts its tweens, advances the engine with Run and reads the target back. Values
 * in mid-flight get a tolerance of about a frame's progress, while final positions are compared
 * exactly, because a finished tween has to land on its target.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace tuvari::test {
namespace {

// Frames are 1/60 s; tweens here run linearly unless a case says otherwise.
class UiTweensTest : public UiTestScene {
 protected:
  RectTransform* rect = nullptr;

  void SetUp() override {
    // The base must go first: Element needs the canvas it creates.
    UiTestScene::SetUp();
    rect = Element("Tab", nullptr, 0, 0, 100, 200).GetComponent<RectTransform>();
  }
  // Adding 0.5 rounds to the nearest frame, so a product that falls just short of a whole number
  // does not lose one. 0.2 s gives 12 frames.
  void Run(double seconds) { engine.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(UiTweensTest, AnchoredPositionAndSizeReachTheirTargets) {
  Tweens::AnchorPos(*rect, {100, 50}, 1).SetEase(Ease::Linear);
  // OutBack swings past its target before settling, so this one is checked after it has ended.
  Tweens::SizeDelta(*rect, {100, 277.5f}, 0.3f).SetEase(Ease::OutBack);
  Run(0.5);
  EXPECT_NEAR(rect->GetAnchoredPosition().x, 50, 2);
  EXPECT_NEAR(rect->GetAnchoredPosition().y, 25, 1);
  Run(0.6);
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(100, 50));
  EXPECT_EQ(rect->GetSizeDelta(), Vector2(100, 277.5f));
  // The placement went through to the Transform and the screen rectangle.
  EXPECT_EQ(rect->GetWorldRect(), (tuvari::Rect{100, 50, 100, 277.5f}));
}

// Both tweens write to the same position while they overlap, and Y ends at 0.35 s, before X at
// 0.45 s. A tween that wrote both axes would disturb the other's result.
TEST_F(UiTweensTest, SingleAxisTweensLeaveTheOtherAxisToOtherCode) {
  Tweens::AnchorPosY(*rect, -1103, 0.35f).SetEase(Ease::Linear);
  Tweens::AnchorPosX(*rect, 426, 0.45f).SetEase(Ease::OutCubic);
  Run(0.5);
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(426, -1103));
}

TEST_F(UiTweensTest, JumpHopsAboveThePathAndLands) {
  rect->SetAnchoredPosition({-200, 0});
  Tweens::AnchorJump(*rect, {0, 0}, 400, 1, 1).SetEase(Ease::Linear);
  // Half of the single one-second hop: x is midway between -200 and 0, and y is at the full jump
  // height of 400.
  Run(0.5);
  EXPECT_NEAR(rect->GetAnchoredPosition().x, -100, 4);
  EXPECT_NEAR(rect->GetAnchoredPosition().y, 400, 4);
  Run(0.6);
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(0, 0));
}

TEST_F(UiTweensTest, ColoursAlphasFillsAndMaterialFloats) {
  Image& image = *rect->GetGameObject().AddComponent<Image>();
  image.type = Image::Type::Filled;
  image.SetFillAmount(0);
  Text& label = *Element("Label", nullptr, 0, 0, 10, 10).AddComponent<Text>();
  label.SetColor(Color(1, 0, 0, 1));
  // The group sits on the canvas, above the image, so its alpha multiplies into the image's render
  // colour: 0.5 * 0.4 = 0.2. The image's own colour keeps 0.5.
  auto* group = canvas->AddComponent<CanvasGroup>();
  Tweens::FillAmount(image, 1, 0.75f).SetDelay(0.25f).SetEase(Ease::OutQuad);
  Tweens::Tint(image, Color(0, 0, 1, 0.5f), 0.5f);
  Tweens::Fade(label, 0, 0.4f);
  Tweens::Fade(*group, 0.4f, 0.5f);
  Tweens::MaterialFloat(image, "_ShineLocation", 1, 1.5f).SetEase(Ease::InOutSine);
  Run(0.2);
  EXPECT_EQ(image.GetFillAmount(), 0);  // still in its delay
  // 1.7 s in total, past the longest tween (1.5 s) and the delayed fill, which ends at 1 s.
  Run(1.5);
  EXPECT_EQ(image.GetFillAmount(), 1);
  EXPECT_EQ(image.GetColor(), Color(0, 0, 1, 0.5f));
  EXPECT_EQ(label.GetColor(), Color(1, 0, 0, 0));
  EXPECT_FLOAT_EQ(group->alpha, 0.4f);
  EXPECT_FLOAT_EQ(image.GetMaterialFloat("_ShineLocation"), 1);
  EXPECT_FLOAT_EQ(image.GetRenderColor().a, 0.5f * 0.4f);
}

TEST_F(UiTweensTest, KilledByTheTransformAndQuietlyWhenTheElementGoes) {
  Tweens::AnchorPos(*rect, {500, 500}, 1);
  Tweens::SizeDelta(*rect, {10, 10}, 1);
  EXPECT_TRUE(Tweens::IsTweening(&rect->GetTransform()));
  // Kill takes the Transform as its key and returns how many tweens it ended. No frame has run
  // yet, so the position is still at its start.
  EXPECT_EQ(Tweens::Kill(&rect->GetTransform()), 2);
  Run(1);
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(0, 0));

  int updates = 0;
  Image& image = *Element("Gone", nullptr, 0, 0, 10, 10).AddComponent<Image>();
  Tweens::Fade(image, 0, 1).OnUpdate([&] { ++updates; });
  Run(0.2);
  const int before = updates;
  // The fade is only 0.2 s into its second here. An unchanged count afterwards shows that it ended
  // with its element.
  engine.Destroy(&image.GetGameObject());
  Run(1);
  EXPECT_EQ(updates, before);
}

}  // namespace
}  // namespace tuvari::test
