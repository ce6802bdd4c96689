#include "foundation/auto_fill.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace tuvari {

void AutoFill::OnEnable() {
  auto* image = GetComponent<Image>();
  if (!image) return;
  // A fill still running from an earlier enable would fight the new one.
  fill_.Kill();
  image->SetFillAmount(0);
  fill_ = Tweens::FillAmount(*image, 1, kDuration).SetEase(Ease::OutQuad).SetDelay(kDelay);
}

}  // namespace tuvari
