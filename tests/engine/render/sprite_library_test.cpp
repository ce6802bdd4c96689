#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace tuvari::test {
namespace {

class SpriteLibraryTest : public ::testing::Test {
 protected:
  // The library is shared by the whole process, so art registered by one test would otherwise show
  // up in the next.
  ~SpriteLibraryTest() override { SpriteLibrary::ResetToPlaceholders(); }
};

TEST_F(SpriteLibraryTest, EveryKindTheGameDrawsHasAPlaceholder) {
  const char* needed[] = {"bird", "bird_wing_0", "bird_wing_3", "helmet", "pipe_top", "pipe_bottom", "pipe_body",
                          "ground", "cloud", "wind_streak", "egg", "feather", "gem", "icon_feather", "icon_gem",
                          "button", "button_on", "button_off", "bus", "flash"};
  for (const char* name : needed) EXPECT_TRUE(SpriteLibrary::Has(name)) << name;
  for (int d = 0; d <= 9; ++d) {
    SpriteRef digit = SpriteLibrary::Digit(d);
    // Stops the test before the null reference would be dereferenced below.
    ASSERT_TRUE(digit);
    EXPECT_EQ(digit->label, std::to_string(d));
  }
  // Unknown digits and names give an empty reference, not a substitute sprite.
  EXPECT_FALSE(SpriteLibrary::Digit(10));
  EXPECT_FALSE(SpriteLibrary::Get("no such sprite"));
  const auto names = SpriteLibrary::Names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());  // no duplicate names
}

TEST_F(SpriteLibraryTest, PipeHalvesReachAwayFromTheOpening) {
  // A pivot y of 0 is the sprite's lower edge and 1 its upper edge. With the lowest centre, the
  // upper half starts at -3.62 + 7.095 = 3.475, so more than 20 units of height carry it beyond
  // 23.475.
  SpriteRef top = SpriteLibrary::Get("pipe_top");
  SpriteRef bottom = SpriteLibrary::Get("pipe_bottom");
  EXPECT_EQ(top->pivot.y, 0);     // grows up from the opening's upper edge
  EXPECT_EQ(bottom->pivot.y, 1);  // hangs down from its lower edge
  // Long enough to reach past the screen from any opening centre (-3.62 .. 10.67, half gap 7.095).
  EXPECT_GT(top->WorldSize().y, 20);
}

TEST_F(SpriteLibraryTest, RegisteredArtReplacesThePlaceholderByName) {
  SpriteRef placeholder = SpriteLibrary::Get("bird");
  EXPECT_EQ(SpriteLibrary::Get("bird"), placeholder);  // one shared sprite per name
  Sprite art;
  art.name = "bird";
  art.rect = {0, 0, 64, 48};
  SpriteLibrary::Register(art);
  EXPECT_EQ(SpriteLibrary::Get("bird")->rect.width, 64);

  Engine engine;
  auto* r = engine.CreateObject("Bird")->AddComponent<SpriteRenderer>();
  r->SetSpriteByName("bird");
  EXPECT_EQ(r->GetSprite()->rect.width, 64);
  SpriteLibrary::ResetToPlaceholders();
  // Compares references: the reset brings back the same placeholder object, not an equal new one.
  EXPECT_EQ(SpriteLibrary::Get("bird"), placeholder);
}

TEST(PlaceholderArtTest, ShapesFillTheirTintAndLeaveTheirOutsideClear) {
  Sprite round;
  round.shape = "round";
  round.rect = {0, 0, 40, 40};
  round.tint = {1, 0, 0, 1};
  PixelImage image = DrawPlaceholder(round);
  ASSERT_EQ(image.width, 40);
  ASSERT_EQ(image.rgba.size(), 40u * 40u * 4u);
  // The centre of the 40-pixel disc is at 20; the corner lies about 28 pixels from it, outside the
  // radius of 20.
  EXPECT_EQ(image.At(20, 20), (Color{1, 0, 0, 1}));
  EXPECT_EQ(image.At(0, 0).a, 0);  // corner outside the disc

  Sprite one;
  one.shape = "digit";
  one.label = "1";
  one.rect = {0, 0, 60, 90};
  image = DrawPlaceholder(one);
  // Rows count down from the top, so y 25 of 90 is in the upper half, where a 1 has its right
  // stroke.
  EXPECT_GT(image.At(48, 25).a, 0);  // right upper segment
  EXPECT_EQ(image.At(12, 25).a, 0);  // no left segment in a 1
}

TEST(PlaceholderArtTest, EveryPlaceholderDrawsSomethingVisible) {
  for (const Sprite& s : PlaceholderSprites()) {
    if (s.rect.width * s.rect.height > 200 * 200) continue;  // keep the test quick; big ones share shapes
    PixelImage image = DrawPlaceholder(s);
    bool visible = false;
    // Visits the alpha byte of each pixel, the fourth of every four, and stops at the first that
    // isn't zero.
    for (size_t i = 3; i < image.rgba.size() && !visible; i += 4) visible = image.rgba[i] > 0;
    EXPECT_TRUE(visible) << s.name;
  }
}

}  // namespace
}  // namespace tuvari::test
