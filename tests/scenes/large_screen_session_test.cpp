#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/offscreen_capture.h"
#include "engine/ui/image.h"
#include "tests/scenes/layout_screens.h"

namespace tuvari::test {
namespace {

// The screen reached from launch at that size, drawn off screen; empty when not reached.
PixelImage Drawn(const std::string& name, ScreenSize size) {
  LayoutSession session(size, TextFill::Typical);
  for (const LayoutScreen& screen : LayoutScreens())
    if (screen.name == name && session.Start() && screen.open(session) && session.engine.Find(screen.shows))
      return RenderOffscreen(session.engine);
  return {};
}

// Each 2x2 block of the picture averaged into one pixel.
PixelImage HalfSize(const PixelImage& picture) {
  PixelImage half;
  half.width = picture.width / 2;
  half.height = picture.height / 2;
  half.rgba.resize(static_cast<size_t>(half.width * half.height * 4));
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int k = 0; k < 4; ++k)
          sum += picture.rgba[static_cast<size_t>(((2 * y + k / 2) * picture.width + 2 * x + k % 2) * 4 + c)];
        half.rgba[static_cast<size_t>((y * half.width + x) * 4 + c)] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
  return half;
}

bool Differs(const PixelImage& a, const PixelImage& b, int x, int y) {
  const size_t i = static_cast<size_t>((y * a.width + x) * 4);
  for (size_t c = 0; c < 3; ++c)
    if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 32) return true;
  return false;
}

// Text, rims and rounding differ along edges between two sizes of a screen;
// a torn, doubled or missing piece differs over an area. The first place
// (pixels of the large screen) where a 7 x 7 patch of the halved large
// screen differs from the small one everywhere; empty when there is none.
std::string FirstDifferentArea(const PixelImage& large, const PixelImage& small) {
  const PixelImage halved = HalfSize(large);
  if (halved.width != small.width || halved.height != small.height) return "sizes differ";
  constexpr int kReach = 3;
  auto patch = [&](int x, int y) {
    for (int dy = -kReach; dy <= kReach; ++dy)
      for (int dx = -kReach; dx <= kReach; ++dx)
        if (!Differs(halved, small, x + dx, y + dy)) return false;
    return true;
  };
  for (int y = kReach; y + kReach < small.height; ++y)
    for (int x = kReach; x + kReach < small.width; ++x)
      if (Differs(halved, small, x, y) && patch(x, y)) return std::to_string(2 * x) + "," + std::to_string(2 * y);
  return "";
}

struct LargeScreen {
  std::string screen;
  ScreenSize size;
};

// Off screen, SDL's software renderer once tore these: a spike from the
// login-streak bar to the bottom of the panel, a triangular hole at its bottom
// left, and the nest's capture shown twice with a diagonal tear in the
// screenshot preview.
TEST(LargeScreenSessionTest, ALargeScreenDrawnOffScreenLooksLikeTheSameScreenDrawnAtHalfTheSize) {
  for (const LargeScreen& c : {LargeScreen{"login-streak", {1080, 1920}}, LargeScreen{"login-streak", {1080, 2400}},
                               LargeScreen{"screenshot-preview", {1080, 1920}},
                               LargeScreen{"screenshot-preview", {1170, 2532}}}) {
    SCOPED_TRACE(c.screen + " at " + c.size.Name());
    const PixelImage large = Drawn(c.screen, c.size);
    const PixelImage small = Drawn(c.screen, {c.size.width / 2, c.size.height / 2});
    ASSERT_GT(large.width, 0) << "reached and drawn";
    ASSERT_GT(small.width, 0) << "reached and drawn at half the size";
    EXPECT_EQ(FirstDifferentArea(large, small), "");
  }
}

// The pixels along the four edges of the screen, each as x, y.
std::vector<std::pair<int, int>> EdgePixels(const PixelImage& picture) {
  std::vector<std::pair<int, int>> edges;
  for (int x = 0; x < picture.width; ++x) edges.insert(edges.end(), {{x, 0}, {x, picture.height - 1}});
  for (int y = 0; y < picture.height; ++y) edges.insert(edges.end(), {{0, y}, {picture.width - 1, y}});
  return edges;
}

const std::uint8_t* PixelAt(const PixelImage& picture, int x, int y) {
  return &picture.rgba[static_cast<size_t>((y * picture.width + x) * 4)];
}

std::string PixelText(const PixelImage& picture, int x, int y) {
  const std::uint8_t* p = PixelAt(picture, x, y);
  return std::to_string(x) + "," + std::to_string(y) + " (" + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," +
         std::to_string(p[2]) + ")";
}

// A full-screen panel reaches every edge pixel at every shape: the race's
// opaque lobby shows its own colour there, and a dialog's translucent backdrop
// darkens the screen there. At 720 wide the last column once showed the sky.
TEST(LargeScreenSessionTest, FullScreenPanelsCoverEveryPixelOfTheScreensEdges) {
  for (const ScreenSize& size : LayoutSizes()) {
    SCOPED_TRACE(size.Name());
    LayoutSession s(size, TextFill::Typical);
    ASSERT_TRUE(s.Start());

    s.Ui()._GenericPopup->SetActive(false);
    const PixelImage open = RenderOffscreen(s.engine);
    s.Ui().GenericPopup("TITLE", "TEXT");
    const PixelImage dimmed = RenderOffscreen(s.engine);
    ASSERT_EQ(dimmed.rgba.size(), open.rgba.size());
    std::string lit;
    for (auto [x, y] : EdgePixels(dimmed))
      if (lit.empty() && std::equal(PixelAt(dimmed, x, y), PixelAt(dimmed, x, y) + 3, PixelAt(open, x, y)))
        lit = PixelText(dimmed, x, y);
    EXPECT_EQ(lit, "") << "not under the popup's backdrop";
    s.Ui()._GenericPopup->SetActive(false);

    ASSERT_TRUE(s.Click("RivalsButton") && s.ReachScene("Rivals"));
    const Color cover = s.engine.Find("Lobby")->GetComponent<Image>()->GetColor();
    const std::uint8_t want[3] = {static_cast<std::uint8_t>(std::lround(cover.r * 255)),
                                  static_cast<std::uint8_t>(std::lround(cover.g * 255)),
                                  static_cast<std::uint8_t>(std::lround(cover.b * 255))};
    const PixelImage lobby = RenderOffscreen(s.engine);
    std::string other;
    for (auto [x, y] : EdgePixels(lobby))
      if (other.empty() && !std::equal(want, want + 3, PixelAt(lobby, x, y))) other = PixelText(lobby, x, y);
    EXPECT_EQ(other, "") << "not the lobby's colour";
  }
}

}  // namespace
}  // namespace tuvari::test
