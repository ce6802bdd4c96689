/*
 * Runs a per-frame coroutine that lowers the overlay's alpha and then switches its object off.
 */
#include "foundation/smooth_transition.h"

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace tuvari {

void SmoothTransition::Start() {
  if (fadeOverlay) StartCoroutine(FadeOut());
}

Routine SmoothTransition::FadeOut() {
  float elapsed = 0;
  while (elapsed < fadeDuration) {
    Graphic* overlay = fadeOverlay.Get();
    // The overlay is fetched anew after each wait, since it may be destroyed in between.
    if (!overlay) co_return;
    overlay->SetAlpha(Mathf::Lerp(1, 0, elapsed / fadeDuration));
    co_await NextFrame{};
    elapsed += Time::DeltaTime();
  }
  // The loop's last step is still above 0, so zero is set here; a fadeDuration of 0 skips the loop
  // and comes straight here.
  if (Graphic* overlay = fadeOverlay.Get()) {
    overlay->SetAlpha(0);
    overlay->GetGameObject().SetActive(false);
  }
}

}  // namespace tuvari
