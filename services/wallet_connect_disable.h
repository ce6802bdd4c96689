#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class Graphic;

// The wallet sheet's close button: fades the backdrop out and slides the
// sheet down, then hides it and brings the tab bar back. A close while one
// runs is ignored.
class WalletConnectDisable : public Component {
 public:
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr float kSlideSeconds = 0.35f;
  static constexpr float kClosedY = -1103.0f;  // anchored y of the sheet once away

  Handle<Graphic> _Bg;  // the sheet's backdrop
  bool isClosing = false;

  void Close();
};

}  // namespace tuvari
