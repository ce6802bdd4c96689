#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace tuvari {

// Fills its image from empty each time it is enabled: 0.25 s of waiting, then
// to full over 0.75 s.
class AutoFill : public Component {
 public:
  static constexpr float kDelay = 0.25f;
  static constexpr float kDuration = 0.75f;

 protected:
  void OnEnable() override;

 private:
  Tween fill_;
};

}  // namespace tuvari
