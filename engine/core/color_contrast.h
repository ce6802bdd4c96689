#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/color.h"

namespace tuvari {

// How a colour reads on screen, its channels taken as shown (sRGB), as the
// accessibility guidelines measure it.

// One shown channel (0..1) as light (0..1).
inline float LinearLight(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The luminance of a shown colour: 0 (black) to 1 (white); alpha is not read.
inline float RelativeLuminance(Color shown) {
  return 0.2126f * LinearLight(shown.r) + 0.7152f * LinearLight(shown.g) + 0.0722f * LinearLight(shown.b);
}

// How far apart two shown colours read: 1 (the same) to 21 (black on white).
inline float ContrastRatio(Color a, Color b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace tuvari
