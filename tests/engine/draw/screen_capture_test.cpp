/*
 * Checks that a screenshot asked for during a frame is on disk by the end of that frame and shows
 * what was visible in it. The fixture points the data folder at a temporary place, a small
 * component asks for the capture from a coroutine, and the tests then read the file, the list of
 * written captures or the log.
 */
#include "engine/draw/screen_capture.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

#include <filesystem>

#include "engine/platform/data_directory.h"
#include "engine/platform/log.h"
#include "tests/engine/draw/draw_test_scene.h"

namespace tuvari::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Hides one object, asks for a capture, and at the end of the frame shows a
// flash and checks the file: the order a screenshot button follows.
class Snapper : public Component {
 public:
  // The coroutine uses both pointers without a null check, so they must be set before the engine
  // steps its first frame.
  GameObject* hidden = nullptr;
  GameObject* flash = nullptr;
  bool fileWasThereAtEndOfFrame = false;
  std::string name = "Screenshot-test.png";

 protected:
  void Start() override { StartCoroutine(Snap()); }

 private:
  Routine Snap() {
    hidden->SetActive(false);
    ScreenCapture::CaptureScreenshot(name);
    // The request alone does not promise a file. Only after this wait is the file looked for, and
    // the flash must come later still or it could appear in the picture.
    co_await WaitForEndOfFrame{};
    fileWasThereAtEndOfFrame = std::filesystem::exists(DataDirectory::Path() / name);
    flash->SetActive(true);
  }
};

class ScreenCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only names the folder; a test that needs it beforehand has to create it.
    dir = temp.Path() / "capture-data";
    DataDirectory::SetOverride(dir);
  }
  void TearDown() override {
    // The override is set through a static call and outlives the fixture, so it is undone before
    // the next test.
    DataDirectory::SetOverride({});
    std::filesystem::remove_all(dir);
  }
  testing::TempDir temp;
  std::filesystem::path dir;
};

TEST_F(ScreenCaptureTest, TheFileIsCompleteAtTheEndOfTheFrameAndShowsThatFrame) {
  DrawScene scene;
  GameObject* hidden = &scene.Add(DrawScene::TwoColourSprite(kRed, kRed), {-1, 0, 0})->GetGameObject();
  GameObject* flash = &scene.Add(DrawScene::TwoColourSprite(kGreen, kGreen), {1, 0, 0})->GetGameObject();
  flash->SetActive(false);
  auto* snapper = scene.engine.CreateObject("Snapper")->AddComponent<Snapper>();
  snapper->hidden = hidden;
  snapper->flash = flash;
  scene.engine.StepFrames(2);
  EXPECT_TRUE(snapper->fileWasThereAtEndOfFrame);
  const PixelImage shot = ReadImage((dir / snapper->name).string());
  ASSERT_EQ(shot.width, DrawScene::kWidth);
  int x = 0, y = 0;
  // World x of -1 and 1 are pixels 60 and 140, the middles of the two sprites, so either one would
  // show clearly if it were drawn.
  DrawScene::PixelOf({-1, 0}, x, y);
  EXPECT_TRUE(Near(shot.At(x, y), DrawScene::kSky));  // hidden before the capture
  DrawScene::PixelOf({1, 0}, x, y);
  EXPECT_TRUE(Near(shot.At(x, y), DrawScene::kSky));  // shown only after it
  ASSERT_EQ(ScreenCaptureSystem::Of(scene.engine).Written().size(), 1u);
}

TEST_F(ScreenCaptureTest, ANameThatWouldLeaveTheDataFolderIsRefused) {
  DrawScene scene;
  Log::ClearHistory();
  ScreenCapture::CaptureScreenshot("../escape.png");
  scene.engine.StepFrames(1);
  EXPECT_TRUE(ScreenCaptureSystem::Of(scene.engine).Written().empty());
  // Stops the test here if the log is empty, since taking the last entry of an empty list is
  // undefined.
  ASSERT_FALSE(Log::History().empty());
  EXPECT_EQ(Log::History().back().type, LogType::Error);
}

TEST_F(ScreenCaptureTest, AnAbsolutePathIsUsedAsItIs) {
  DrawScene scene;
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "elsewhere.png";
  ScreenCapture::CaptureScreenshot(file.string());
  scene.engine.StepFrames(1);
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace tuvari::test
