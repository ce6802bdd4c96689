#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace tuvari {

class RectTransform;

// A shine that sweeps across a button while it is enabled: from x -426 to
// 426 in 0.45 s, then again 2 s of real time after each sweep ends.
class ButtonShine : public Component {
 public:
  static constexpr float kStartX = -426;
  static constexpr float kEndX = 426;
  static constexpr float kSweepSeconds = 0.45f;
  static constexpr float kPauseSeconds = 2;  // real time

  Handle<RectTransform> _Shine;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Sweep();

  Tween sweep_;
  Tween pause_;
};

}  // namespace tuvari
