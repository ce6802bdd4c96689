#pragma once
#include <string_view>

namespace tuvari {

// Screen shape classes of the camera's aspect (width / height). The values are
// the game's shared ones; the player layer's Enums names these same types.
enum class AspectRatios {
  NineSixteen = 0,
  ThreeFour = 1,
  EighteenThirtySeven = 2,  // never classified
  ThreeFive = 3,
  FortyOneFiftyNine = 4,
  Foldable = 5,
  ZeroPointFour = 6,
  TwentyOneNine = 7,
  ZeroPointFourSevenFive = 8,
  NineEighteen = 9,
  Zero = 10,  // none of the known shapes
  S9 = 11,
  Iphone12 = 12,
};
inline constexpr int AspectRatiosCount = 13;

// Screen edges an object may snap to.
enum class Direction { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// The member name ("NineSixteen"); "" for a value that is no member.
std::string_view NameOf(AspectRatios value);

}  // namespace tuvari
