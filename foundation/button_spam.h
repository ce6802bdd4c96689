#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tuvari {

class Button;

// Holds off repeated taps: a click switches the button off, and a routine put
// first in the task queue switches it on again at the end of that frame (or
// after _DelayTime seconds of real time). Taps while it is off are lost.
class ButtonSpam : public Component {
 public:
  bool isEndOfFrame = true;
  // Real seconds the button stays off when isEndOfFrame is false.
  float _DelayTime = 0;
  Handle<Button> _Button;

  // The editor shows the delay only for the timed form.
  bool ShowDelayTime() const { return !isEndOfFrame; }
  bool IsEndOfFrame() const { return isEndOfFrame; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnClick();
  static Routine SwitchBackOn(Handle<Button> button, bool endOfFrame, float delay);
};

}  // namespace tuvari
