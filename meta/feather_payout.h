#pragma once
#include <functional>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace tuvari {

// The feather grant of the reward screens: the amount goes onto the balance
// and is pushed, then the currency bar's feather text counts up to it.
struct FeatherPayout {
  static constexpr float kCountDelay = 0.6f;   // game seconds before the count
  static constexpr float kCountSeconds = 1;    // game seconds of the count

  // Adds `amount` to the profile's feathers and pushes the balance; returns
  // the balance before (0, and nothing added, without a profile).
  static float Credit(int amount);
  // Counts the currency bar's feather text from `from` to `to` (each truncated
  // to whole feathers) after the delay; `done` runs when the count completes.
  // The count is linked to `owner`.
  static Tween CountBalance(float from, float to, const Object& owner, std::function<void()> done = {});
};

}  // namespace tuvari
