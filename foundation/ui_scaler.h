#pragma once
#include "engine/core/component.h"
#include "foundation/screen_shape.h"

namespace tuvari {

// When enabled, sets the width/height match of the canvas scaler on its
// object from the main camera's aspect class: one setting per known class,
// 1 for Zero, 0 for S9 and Iphone12.
class UIScaler : public Component {
 public:
  float NineSixteen = 0.5f;
  float ThreeFour = 0.5f;
  float EighteenThirtySeven = 0.5f;
  float ThreeFive = 0.5f;
  float FortyOneFiftyNine = 0.5f;
  float Foldable = 0.5f;
  float ZeroPointFour = 0.5f;
  float TwentyOneNine = 0.5f;
  float ZeroPointFourSevenFive = 0.5f;
  float NineEighteen = 0.5f;
  // Not read: the Iphone12 class gets 0.
  float Iphone12 = 0.5f;

  // The match for a class; 0.5 for a value that is no member.
  float MatchFor(AspectRatios shape) const;

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
