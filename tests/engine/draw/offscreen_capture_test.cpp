/*
 * Renders scenes without a window and checks the pixels, and writes and reads back PNG files.
 * Drawing tests go through the scene helper, which steps a frame before rendering, and probe
 * pixels counted from the top left. File tests work in a temporary folder and cover missing files,
 * empty pictures and a write stopped part way.
 */
#include "engine/draw/offscreen_capture.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/log.h"
#include "engine/render/sprite_library.h"
#include "tests/support/file_size_limit.h"
#include "tests/engine/draw/draw_test_scene.h"

namespace tuvari::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};

TEST(OffscreenCaptureTest, WritesAPngOfTheScreenSizeThatIsNotOneFlatColour) {
  DrawScene scene;
  scene.Add(SpriteLibrary::Get("bird"), {0, 0, 0});
  scene.Add(SpriteLibrary::Get("pipe_top"), {1.5f, 1, 0});
  scene.engine.StepFrames(1);
  testing::TempDir temp;
  const std::string path = (temp.Path() / "capture.png").string();
  ASSERT_TRUE(CaptureToPng(scene.engine, path));
  const PixelImage png = ReadImage(path);
  EXPECT_EQ(png.width, DrawScene::kWidth);
  EXPECT_EQ(png.height, DrawScene::kHeight);
  // Samples every fifth pixel both ways and collects distinct red, green and blue triples. Alpha
  // is left out so that it cannot make one flat colour count as several.
  std::set<std::vector<std::uint8_t>> colours;
  for (int y = 0; y < png.height; y += 5)
    for (int x = 0; x < png.width; x += 5) {
      const size_t i = static_cast<size_t>((y * png.width + x) * 4);
      colours.insert({png.rgba[i], png.rgba[i + 1], png.rgba[i + 2]});
    }
  EXPECT_GT(colours.size(), 5u);
  std::remove(path.c_str());
}

TEST(OffscreenCaptureTest, ASpriteAtAWorldPointCoversTheExpectedPixels) {
  DrawScene scene;
  scene.Add(DrawScene::TwoColourSprite(kRed, kRed), {1, 2, 0});
  const PixelImage image = scene.Draw();
  // One unit square around (1, 2): pixels 120..160 across, 100..140 down.
  EXPECT_TRUE(Near(image.At(140, 120), kRed));
  // The probes sit about two pixels inside the square's corners and three outside its sides, so
  // rounding at the border cannot change the result.
  EXPECT_TRUE(Near(image.At(122, 102), kRed));
  EXPECT_TRUE(Near(image.At(158, 138), kRed));
  EXPECT_TRUE(Near(image.At(117, 120), DrawScene::kSky));
  EXPECT_TRUE(Near(image.At(163, 120), DrawScene::kSky));
  EXPECT_TRUE(Near(image.At(140, 97), DrawScene::kSky));
  EXPECT_TRUE(Near(image.At(140, 143), DrawScene::kSky));
}

TEST(OffscreenCaptureTest, ScreenSizeOtherThanTheDefaultFollowsTheEngine) {
  DrawScene scene;
  // The size changes after the scene is built, so the picture must take the engine's current size,
  // not the one the camera was set up with.
  scene.engine.SetScreenSize(90, 160);
  const PixelImage image = scene.Draw();
  EXPECT_EQ(image.width, 90);
  EXPECT_EQ(image.height, 160);
}

TEST(OffscreenCaptureTest, WithoutACameraTheFrameIsDarkAndNothingFails) {
  // Uses a bare engine because the scene helper would add a main camera.
  Engine engine;
  engine.SetScreenSize(40, 40);
  engine.StepFrames(1);
  const PixelImage image = RenderOffscreen(engine);
  ASSERT_EQ(image.width, 40);
  EXPECT_LT(image.At(20, 20).r, 0.2f);
}

TEST(OffscreenCaptureTest, ReadingAMissingFileGivesAnEmptyPicture) {
  EXPECT_EQ(ReadImage("/nonexistent/no-such-file.png").width, 0);
  // A picture of zero size is refused with false instead of producing a file.
  EXPECT_FALSE(WritePng(PixelImage{}, (std::filesystem::temp_directory_path() / "tuvari-never-written.png").string()));
}

// A picture of noise: it hardly compresses, so its PNG is about as large as its pixels.
PixelImage Noise(int width, int height) {
  PixelImage picture{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height * 4))};
  // The fixed start value makes the same size give the same bytes on every call, which lets a test
  // rebuild a picture to compare with.
  std::uint32_t state = 12345;
  for (std::uint8_t& byte : picture.rgba) {
    state = state * 1664525u + 1013904223u;
    // Takes the top byte, because the low bits of a generator that wraps at 32 bits repeat after
    // short periods.
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  return picture;
}

// A write that fails part way (here at a file-size limit; a full disk alike)
// reports its cause and leaves the file of that name as it was: no partial
// picture, no temporary beside it.
TEST(OffscreenCaptureTest, AFailedWriteKeepsTheEarlierPictureWholeAndLeavesNothingElse) {
  testing::TempDir temp;
  const std::filesystem::path path = temp.Path() / "Screenshot.png";
  ASSERT_TRUE(WritePng(Noise(4, 4), path.string()));
  // Emptied after the successful write, so errors collected later belong to the failing one.
  Log::ClearHistory();
  // Starts as true so that false can only come from the call.
  bool written = true;
  {
    const testing::FileSizeLimit limit(4096);
    // 200 x 200 x 4 is 160000 bytes of noise, far over the 4096 limit, while the earlier 4 x 4
    // picture has only 64. The inner block keeps the limit away from the checks that follow.
    written = WritePng(Noise(200, 200), path.string());
  }
  EXPECT_FALSE(written);
  std::vector<std::string> errors;
  for (const LogMessage& line : Log::History())
    if (line.type == LogType::Error) errors.push_back(line.message);
  EXPECT_EQ(errors, std::vector<std::string>{"Screenshot failed: " + path.string() + ": " +
                                             std::make_error_code(std::errc::file_too_large).message()});
  const PixelImage kept = ReadImage(path.string());
  EXPECT_EQ(kept.width, 4) << "the earlier picture is still there, whole";
  EXPECT_TRUE(kept.rgba == Noise(4, 4).rgba);
  std::vector<std::string> names;
  // Lists the whole folder, so a leftover temporary under whatever name would fail the comparison.
  for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"Screenshot.png"});
}

}  // namespace
}  // namespace tuvari::test
