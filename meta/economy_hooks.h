#pragma once
#include <functional>

namespace tuvari {

class RectTransform;

// Calls from the upgrade ladder and the offline earnings into the home
// screen, the currency bar and the invitation tab, which install them when
// they exist. An empty hook does the safe default written beside it.
struct EconomyHooks {
  // InviteController::GetBoxIndex: the idle multiplier of the highest
  // referral tier reached. Empty: 1 (no tier reached).
  static inline std::function<int()> getBoxIndex;
  // HomePage::UpdateFeathersPerMinute: rewrite the home screen's rate line. Empty: nothing.
  static inline std::function<void()> updateFeathersPerMinute;
  // TopCurrency::DoGemEffect: the currency bar's gem burst flies to the element. Empty: nothing.
  static inline std::function<void(RectTransform&)> doGemEffect;

  static int GetBoxIndex();
  static void UpdateFeathersPerMinute();
  static void DoGemEffect(RectTransform& target);
  // Empties every hook.
  static void Reset();
};

}  // namespace tuvari
