/*
 * Hides one object on tap and reveals another after enough taps.
 */
#include "meta/earntest.h"

#include "meta/panel.h"

namespace tuvari {

void earntest::Tap() {
  SetPanel(obj2, false);
  ++tap;
  if (tap >= kRevealTap) SetPanel(obj, true);
}

}  // namespace tuvari
