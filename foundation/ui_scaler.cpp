/*
 * Picks the canvas scaler's match value from the main camera's aspect. Some shapes take it from a
 * field of their own, others have a fixed value.
 */
#include "foundation/ui_scaler.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/main_camera_aspect.h"

namespace tuvari {

float UIScaler::MatchFor(AspectRatios shape) const {
  switch (shape) {
    case AspectRatios::NineSixteen: return NineSixteen;
    case AspectRatios::ThreeFour: return ThreeFour;
    case AspectRatios::EighteenThirtySeven: return EighteenThirtySeven;
    case AspectRatios::ThreeFive: return ThreeFive;
    case AspectRatios::FortyOneFiftyNine: return FortyOneFiftyNine;
    case AspectRatios::Foldable: return Foldable;
    case AspectRatios::ZeroPointFour: return ZeroPointFour;
    case AspectRatios::TwentyOneNine: return TwentyOneNine;
    case AspectRatios::ZeroPointFourSevenFive: return ZeroPointFourSevenFive;
    case AspectRatios::NineEighteen: return NineEighteen;
    // A match of 1 scales by height alone, 0 by width alone.
    case AspectRatios::Zero: return 1;
    case AspectRatios::S9:
    case AspectRatios::Iphone12: return 0;
  }
  // A shape without a case gets an even blend of width and height.
  return 0.5f;
}

void UIScaler::OnEnable() {
  // The aspect is read only on enabling, so a change while enabled has no effect until the next
  // one.
  if (auto* scaler = GetComponent<CanvasScaler>()) scaler->matchWidthOrHeight = MatchFor(MainCameraAspect());
}

}  // namespace tuvari
