#pragma once
#include "engine/core/component.h"

namespace tuvari {

// At start, on screens narrower than 9:16, grows the main camera's
// orthographic size so the 9:16 width stays visible.
class TestCameraScaling : public Component {
 protected:
  void Start() override;
};

}  // namespace tuvari
