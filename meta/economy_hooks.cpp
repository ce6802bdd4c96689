/*
 * Forwards each call to its installed function, so callers need no check of their own: an empty
 * hook returns 1 or does nothing.
 */
#include "meta/economy_hooks.h"

namespace tuvari {

int EconomyHooks::GetBoxIndex() { return getBoxIndex ? getBoxIndex() : 1; }

void EconomyHooks::UpdateFeathersPerMinute() {
  if (updateFeathersPerMinute) updateFeathersPerMinute();
}

void EconomyHooks::DoGemEffect(RectTransform& target) {
  if (doGemEffect) doGemEffect(target);
}

void EconomyHooks::Reset() {
  getBoxIndex = nullptr;
  updateFeathersPerMinute = nullptr;
  doGemEffect = nullptr;
}

}  // namespace tuvari
