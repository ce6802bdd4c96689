/*
 * Runs the text animation as a coroutine tied to the enabled state; each enabling starts again
 * without dots.
 */
#include "foundation/loading_text.h"

#include "engine/ui/text.h"

namespace tuvari {

void LoadingText::OnEnable() { animation_ = StartCoroutine(Animate()); }

void LoadingText::OnDisable() { StopCoroutine(animation_); }

Routine LoadingText::Animate() {
  // After 3 dots, (3 + 1) % 4 gives 0 again.
  for (int dots = 0;; dots = (dots + 1) % 4) {
    if (auto* text = GetComponent<Text>()) text->SetText(baseText + std::string(dots, '.'));
    co_await WaitForSeconds{updateInterval};
  }
}

}  // namespace tuvari
