/*
 * Builds the shine as one sequence on waking and keeps it, so that it can be killed with the
 * object.
 */
#include "foundation/logo.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace tuvari {

void Logo::Awake() {
  auto* image = GetComponent<Image>();
  if (!image) return;
  // The sequence opens with a wait, so the start value must be set here.
  image->SetMaterialFloat(kShineProperty, 0);
  shine_ = Tweens::NewSequence();
  shine_.AppendInterval(0.5f)
      .Append(Tweens::MaterialFloat(*image, kShineProperty, 1, 1.5f).SetEase(Ease::InOutSine))
      .AppendInterval(0.5f)
      .SetLoops(kSweeps, LoopType::Restart);
}

void Logo::OnDestroy() { shine_.Kill(); }

}  // namespace tuvari
