/*
 * Loops without an Update: each finished sweep schedules a pause, and the pause's callback starts
 * the next sweep. Disabling may fall in either phase, so it kills both tweens.
 */
#include "foundation/button_shine.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace tuvari {

void ButtonShine::OnEnable() { Sweep(); }

void ButtonShine::OnDisable() {
  sweep_.Kill();
  pause_.Kill();
}

void ButtonShine::Sweep() {
  RectTransform* shine = _Shine.Get();
  // Without a shine the chain ends here, until the next enable tries again.
  if (!shine) return;
  shine->SetAnchoredPosition({kStartX, 0});
  sweep_ = Tweens::AnchorPosX(*shine, kEndX, kSweepSeconds).SetEase(Ease::OutCubic).OnComplete([this] {
    pause_ = Tweens::DelayedCall(kPauseSeconds, [this] { Sweep(); }, true).SetLink(*this);
  });
}

}  // namespace tuvari
