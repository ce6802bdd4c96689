#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/draw/offscreen_capture.h"
#include "tests/scenes/layout_inspection.h"
#include "tests/scenes/layout_screens.h"

namespace tuvari::test {
namespace {

// Every screen and panel at every phone shape, filled with typical and with
// the longest texts, read as a player would see it. With TUVARI_SCREENS_DIR
// set each screen is also written there as a picture (scripts/screens.sh).
class LayoutCheck : public ::testing::TestWithParam<ScreenSize> {};

// A screen with many faults (a long list) names the first ones.
constexpr size_t kFindingsShown = 12;

std::optional<std::filesystem::path> PicturesDir() {
  const char* dir = std::getenv("TUVARI_SCREENS_DIR");
  if (!dir || !*dir) return std::nullopt;
  return std::filesystem::path(dir);
}

TEST_P(LayoutCheck, EveryScreenFitsAndReadsCleanly) {
  const ScreenSize size = GetParam();
  const std::optional<std::filesystem::path> pictures = PicturesDir();
  for (const LayoutScreen& screen : LayoutScreens())
    for (TextFill fill : {TextFill::Typical, TextFill::Longest}) {
      const std::string where = screen.name + " at " + size.Name() + " (" + NameOf(fill) + " texts)";
      LayoutSession session(size, fill, screen.earlier);
      if (!session.Start() || !screen.open(session) || !session.engine.Find(screen.shows)) {
        ADD_FAILURE() << where << ": not reached from launch (" << screen.shows << " not shown)";
        continue;
      }
      if (pictures)
        CaptureToPng(session.engine, (*pictures / (screen.name + "-" + NameOf(fill) + "-" + size.Name() + ".png")).string());
      const std::vector<std::string> findings = InspectLayout(session.engine);
      for (size_t i = 0; i < std::min(findings.size(), kFindingsShown); ++i) ADD_FAILURE() << where << ": " << findings[i];
      if (findings.size() > kFindingsShown)
        ADD_FAILURE() << where << ": and " << findings.size() - kFindingsShown << " more of the same kinds";
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, LayoutCheck, ::testing::ValuesIn(LayoutSizes()),
                         [](const auto& info) { return "Screen" + info.param.Name(); });

}  // namespace
}  // namespace tuvari::test
