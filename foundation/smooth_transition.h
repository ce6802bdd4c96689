#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tuvari {

class Graphic;

// Fades an overlay out once, from its first start: alpha from 1 to 0 over
// fadeDuration seconds, one step per frame, then the overlay's object goes off.
class SmoothTransition : public Component {
 public:
  Handle<Graphic> fadeOverlay;
  float fadeDuration = 1;

 protected:
  void Start() override;

 private:
  Routine FadeOut();
};

}  // namespace tuvari
