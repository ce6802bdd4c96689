#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <set>

#include "engine/core/engine.h"
#include "engine/draw/frame_drawer.h"
#include "engine/draw/offscreen_capture.h"

namespace tuvari::test {
namespace {

TEST(OffscreenCaptureTest, WritesAPngOfTheScreenSizeThatIsNotOneFlatColour) {
  Engine engine;
  engine.SetScreenSize(180, 320);
  engine.StepFrames(2);
  FrameDrawer drawer(engine);
  const std::string path = ::testing::TempDir() + "capture.png";
  ASSERT_TRUE(CaptureToPng(drawer, 180, 320, path));
  SDL_Surface* image = IMG_Load(path.c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 180);
  EXPECT_EQ(image->h, 320);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  std::set<Uint32> colours;
  const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
  for (int i = 0; i < rgba->w * rgba->h; i += 7) colours.insert(pixels[i]);
  EXPECT_GT(colours.size(), 1u);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(image);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace tuvari::test
