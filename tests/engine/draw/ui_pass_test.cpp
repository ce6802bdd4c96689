/*
 * Draws whole scenes with UI elements through DrawScene and checks single pixels of the resulting
 * image. The fixture puts an overlay canvas into the scene; each test adds elements to it, calls
 * Draw to refresh the stored image and then probes it with At, so probes made before a new Draw
 * still see the old picture. Two of the text tests also look at the spans made from a Text
 * component, and the last test checks text measuring without drawing.
 */
#include "engine/draw/ui_pass.h"

#include <gtest/gtest.h>

#include "engine/draw/font_library.h"
#include "engine/draw/font_metrics.h"
#include "engine/draw/inline_icons.h"
#include "engine/draw/sprite_pictures.h"
#include "engine/draw/ui_text_spans.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "tests/engine/draw/draw_test_scene.h"

namespace tuvari::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// The 200 x 400 draw scene with an overlay canvas; elements are placed by
// their bottom-left corner in canvas units (pixels at scale 1, origin bottom left).
class UiPassTest : public ::testing::Test {
 protected:
  UiPassTest() {
    canvasObject = scene.engine.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }

  // Both anchors and the pivot sit at the parent's bottom-left corner. The anchored position is
  // then the offset of the element's own corner, and the size delta is its full size, because
  // coinciding anchors add nothing to it. A null parent means the canvas.
  GameObject& Element(const char* name, GameObject* parent, Rect r) {
    GameObject& o = CreateUiObject(scene.engine, name, parent ? parent : canvasObject);
    auto* rect = o.GetComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(r.size());
    rect->SetAnchoredPosition({r.x, r.y});
    return o;
  }
  Image& Box(const char* name, Rect r, Color color, GameObject* parent = nullptr) {
    auto* image = Element(name, parent, r).AddComponent<Image>();
    image->SetColor(color);
    return *image;
  }
  // Screen point from the bottom left, read from the top-left image.
  Color At(float x, float y) const { return image.At(static_cast<int>(x), DrawScene::kHeight - 1 - static_cast<int>(y)); }
  void Draw() { image = scene.Draw(); }

  DrawScene scene;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  PixelImage image;
};

TEST_F(UiPassTest, APlainImageFillsItsRectangleOverTheWorld) {
  // The panel covers 90..110 by 190..210. The probes at x = 85 and y = 185 lie just outside it but
  // still on the sprite, so they catch a panel that is drawn too large; x = 75 is outside both.
  scene.Add(DrawScene::TwoColourSprite(kGreen, kGreen), {0, 0, 0});
  Box("Panel", {90, 190, 20, 20}, kRed);  // inside the sprite's 80..120 square
  Draw();
  EXPECT_TRUE(Near(At(100, 200), kRed));
  EXPECT_TRUE(Near(At(85, 200), kGreen));
  EXPECT_TRUE(Near(At(100, 185), kGreen));
  EXPECT_TRUE(Near(At(75, 200), DrawScene::kSky));
}

TEST_F(UiPassTest, TheScalerScalesReferenceUnitsToTheScreen) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // At two pixels a unit the panel's 10..30 units become 20..60 pixels. The probe at 55 would show
  // sky without scaling, and the one at 65 would be covered if the scale were too large.
  scaler->referenceResolution = {100, 200};  // half the screen: two pixels a unit
  Box("Panel", {10, 10, 20, 20}, kRed);
  Draw();
  EXPECT_TRUE(Near(At(25, 25), kRed));
  EXPECT_TRUE(Near(At(55, 55), kRed));
  EXPECT_TRUE(Near(At(65, 65), DrawScene::kSky));
}

TEST_F(UiPassTest, CanvasGroupAlphaFadesEverythingBelowIt) {
  GameObject& group = Element("Group", nullptr, {0, 0, 200, 400});
  group.AddComponent<CanvasGroup>()->alpha = 0.5f;
  Box("Panel", {0, 0, 100, 100}, kRed, &group);
  Draw();
  // The panel's own colour is opaque red, so the equal shares of red and blue come from the
  // group's alpha of 0.5 letting the sky through. The tolerance of three 8-bit steps allows for
  // rounding in the blend.
  EXPECT_TRUE(Near(At(50, 50), {0.5f, 0, 0.5f, 1}, 3.0f / 255));
}

TEST_F(UiPassTest, AFilledImageShowsItsShareAndAMaskClipsItsChildren) {
  Image& bar = Box("Bar", {0, 0, 100, 20}, kRed);
  bar.type = Image::Type::Filled;
  // Half of the 100 wide bar ends at x = 50, hence the red probe at 40 and the sky probe at 60.
  bar.SetFillAmount(0.5f);
  GameObject& viewport = Element("Viewport", nullptr, {0, 100, 50, 50});
  viewport.AddComponent<RectMask2D>();
  // The content is 150 wide inside a viewport of 50, so without the mask the probe at x = 60 would
  // be green.
  Box("Content", {0, 0, 150, 50}, kGreen, &viewport);
  Draw();
  EXPECT_TRUE(Near(At(40, 10), kRed));
  EXPECT_TRUE(Near(At(60, 10), DrawScene::kSky));
  EXPECT_TRUE(Near(At(40, 120), kGreen));
  EXPECT_TRUE(Near(At(60, 120), DrawScene::kSky));
}

TEST_F(UiPassTest, ACameraCanvasDrawsAfterItsCamerasSpritesAndUnderOverlays) {
  GameObject* worldUi = scene.engine.CreateObject("World Canvas");
  auto* behind = worldUi->AddComponent<Canvas>();
  behind->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  behind->worldCamera = Handle<Camera>(scene.camera);
  GameObject& card = CreateUiObject(scene.engine, "Card", worldUi);
  card.GetComponent<RectTransform>()->SetSizeDelta({60, 60});
  card.AddComponent<Image>()->SetColor(kGreen);  // centred on the screen
  // The sprite gets a high order of 1000 to show that sprite order does not lift it above its
  // camera's canvas.
  scene.Add(DrawScene::TwoColourSprite(kRed, kRed), {0, 0, 0}, 1000);
  Box("Corner", {100, 200, 50, 50}, kRed);
  Draw();
  // Here the green card lies over the red sprite. As the card hides the sprite, the red at the
  // second point, which all three cover, must come from the overlay.
  EXPECT_TRUE(Near(At(90, 190), kGreen));   // over the sprite whatever its order
  EXPECT_TRUE(Near(At(110, 210), kRed));    // under the overlay
}

TEST_F(UiPassTest, AParticleBurstDrawsItsParticles) {
  GameObject& o = Element("Burst", nullptr, {100, 200, 0, 0});
  o.GetComponent<RectTransform>()->SetSizeDelta({10, 10});
  auto* burst = o.AddComponent<UiParticleBurst>();
  // Playback is started by hand below, so the test decides when particles exist.
  burst->playOnEnable = false;
  burst->sprite = DrawScene::TwoColourSprite(kRed, kRed);
  // With no speed the particles stay where they start, and at size 30 they cover the probe in the
  // middle of the 10 x 10 rectangle.
  burst->startSpeed = 0;
  burst->startSize = 30;
  burst->count = 3;
  burst->SetColor(kRed);
  burst->Play();
  Draw();
  EXPECT_TRUE(Near(At(105, 205), kRed));
  burst->Clear();
  // The image is a copy of an earlier frame, so the cleared burst shows only after another Draw.
  Draw();
  EXPECT_TRUE(Near(At(105, 205), DrawScene::kSky));
}

TEST_F(UiPassTest, RichTextWithAnInlineSpriteLaysOutTheFeatherIconAfterTheText) {
  auto* text = Element("Label", nullptr, {0, 300, 200, 60}).AddComponent<Text>();
  text->fontSize = 40;
  text->SetText("<color=#FF0000>+</color> <sprite=0>");
  const std::vector<TextSpan> spans = TextSpansOf(*text, text->GetRuns(), Color::White());
  // The colour tag ends after "+", so the space becomes a span of its own between the coloured
  // text and the sprite.
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].text, "+");
  EXPECT_TRUE(Near(spans[0].color, kRed));
  ASSERT_EQ(spans[2].kind, TextSpan::Kind::Sprite);
  ASSERT_NE(spans[2].sprite, nullptr);
  EXPECT_EQ(spans[2].sprite->name, "icon_feather");
  EstimatedMetrics metrics;
  const TextLayout layout = LayOutText(spans, TextOptionsOf(*text, {200, 60}), metrics);
  ASSERT_EQ(layout.pieces.size(), 3u);
  EXPECT_EQ(layout.lineCount, 1);
  // Strictly greater, because the width of the space lies between the end of "+" and the icon.
  EXPECT_GT(layout.pieces[2].origin.x, layout.pieces[0].origin.x + layout.pieces[0].width);
  EXPECT_FLOAT_EQ(layout.pieces[2].width, 40);  // a square icon as tall as the text

  // Drawn: red glyph pixels on the left, the feather icon's colour further right.
  Draw();
  // The expected colour is read from the icon's own picture, so the test doesn't hold a copy of
  // it.
  const Color feather = SpritePicture(InlineIcon(0)).At(32, 20);
  bool sawRed = false, sawFeather = false;
  for (int x = 0; x < 120; ++x)
    for (int y = 300; y < 360; ++y) {
      // Glyph edges blend with the sky, so clearly red pixels are accepted instead of an exact
      // match. The feather is searched for only right of x = 25, past the start of the line where
      // the plus sign stands.
      sawRed |= At(x, y).r > 0.8f && At(x, y).b < 0.3f;
      sawFeather |= x > 25 && Near(At(x, y), feather, 8.0f / 255);
    }
  EXPECT_TRUE(sawRed);
  EXPECT_TRUE(sawFeather);
}

// A long string is one wide texture; its lowest row (here the underscore's) is drawn too.
TEST_F(UiPassTest, AWideTextKeepsItsLowestRowOfPixels) {
  if (!FontLibrary::Shared().Available()) GTEST_SKIP() << "DejaVu Sans is not installed";
  auto* text = Element("Link", nullptr, {0, 300, 400, 40}).AddComponent<Text>();
  text->fontSize = 15;
  // The text has to start at the rectangle's left edge, because the underscore's columns are
  // worked out below from the width of the text before it.
  text->alignment = Alignment::UpperLeft;
  text->SetColor(kRed);
  text->SetText("t.me/tuvari_bird_bot?start=ref_12345678");
  Draw();
  // Scale 1 matches the canvas, which has no scaler here, so measured widths are also screen
  // pixels.
  FontMetrics metrics(FontLibrary::Shared(), 1);
  const float from = metrics.Width("t.me/tuvari", {15}), to = from + metrics.Width("_", {15});
  bool underscore = false;
  // One pixel is left out on each side to stay clear of the neighbouring letters. The rows cover
  // the full 40 units of the label's height, so the underscore is found wherever its row falls.
  for (float x = from + 1; x < to - 1; ++x)
    for (float y = 300; y < 340; ++y) underscore |= At(x, y).r > 0.8f && At(x, y).b < 0.3f;
  EXPECT_TRUE(underscore);
}

TEST_F(UiPassTest, TheTextsOwnInlineSpritesComeBeforeTheIcons) {
  auto* text = Element("Label", nullptr, {0, 0, 200, 60}).AddComponent<Text>();
  SpriteRef mine = DrawScene::TwoColourSprite(kRed, kGreen);
  text->inlineSprites = {mine};
  text->SetText("<sprite=0><sprite=1><sprite=9>");
  const std::vector<TextSpan> spans = TextSpansOf(*text, text->GetRuns(), Color::White());
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].sprite, mine);
  // Index 1 is past the text's single sprite and falls through to the icons under the same number.
  // Were the index shifted down by the text's own count, it would give icon 0, the feather.
  EXPECT_EQ(spans[1].sprite->name, "icon_gem");
  EXPECT_EQ(spans[2].sprite, nullptr);  // no icon of that index: an empty space
}

TEST(FontTextMeasurerTest, InstalledMeasurerUsesRealGlyphWidths) {
  Engine engine;
  Text* text = CreateUiObject(engine, "T", nullptr).AddComponent<Text>();
  text->SetText("WWWW");
  InstallFontTextMeasurer();
  const float wide = text->Measure(0).x;
  text->SetText("iiii");
  const float narrow = text->Measure(0).x;
  // The measurer is shared by all Text objects, so it is reset here. This must come before the
  // skip below, which returns from the test and would leave it installed for later tests.
  Text::SetMeasurer({});
  if (!FontLibrary::Shared().Available()) GTEST_SKIP() << "DejaVu Sans is not installed";
  EXPECT_GT(wide, narrow * 2);
}

}  // namespace
}  // namespace tuvari::test
