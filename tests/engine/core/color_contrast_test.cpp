/*
 * Checks the contrast ratio at both ends of its range and at one known value between.
 */
#include "engine/core/color_contrast.h"

#include <gtest/gtest.h>

namespace tuvari {
namespace {

TEST(ContrastRatioTest, ReadsTheLuminancesOfTwoShownColours) {
  EXPECT_NEAR(ContrastRatio(Color::Black(), Color::White()), 21, 0.01f);
  // Swapping the colours changes nothing: (1 + 0.05) / (0 + 0.05) = 21 either way.
  EXPECT_NEAR(ContrastRatio(Color::White(), Color::Black()), 21, 0.01f);
  EXPECT_NEAR(ContrastRatio(Color{0.3f, 0.6f, 0.9f}, Color{0.3f, 0.6f, 0.9f}), 1, 0.001f);
  EXPECT_NEAR(ContrastRatio(Color{0.4667f, 0.4667f, 0.4667f}, Color::White()), 4.48f, 0.02f);  // #777 on white
}

}  // namespace
}  // namespace tuvari
