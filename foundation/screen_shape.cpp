/*
 * Looks up an aspect class's name with the enum value as the table index, so the names must stay
 * in the order of the enum's values.
 */
#include "foundation/screen_shape.h"

#include <array>

namespace tuvari {

std::string_view NameOf(AspectRatios value) {
  static constexpr std::array<std::string_view, AspectRatiosCount> kNames{
      "NineSixteen",   "ThreeFour",    "EighteenThirtySeven",    "ThreeFive",    "FortyOneFiftyNine",
      "Foldable",      "ZeroPointFour", "TwentyOneNine",         "ZeroPointFourSevenFive", "NineEighteen",
      "Zero",          "S9",            "Iphone12"};
  auto index = static_cast<int>(value);
  // A cast value such as 13 or -1 fails the range check.
  return index >= 0 && index < AspectRatiosCount ? kNames[static_cast<size_t>(index)] : std::string_view{};
}

}  // namespace tuvari
