#pragma once

namespace tuvari {

// Easing curves: progress 0..1 in, eased progress out (0 at 0 and 1 at 1 for
// every curve; Back, Elastic overshoot between). The default for tweens is
// OutQuad (Tweens::SetDefaultEase changes it); sequences and delayed calls run
// linearly.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

class Eases {
 public:
  // The eased progress at t (t is clamped to 0..1).
  static float Evaluate(Ease ease, float t);
  static const char* Name(Ease ease);
};

}  // namespace tuvari
