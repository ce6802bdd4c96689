#pragma once
#include <string>

namespace tuvari {

class Button;

// What an interface button carries beside its own handler: the interface
// click (with an analytics event where one is named), the press feel and the
// guard against a repeated tap.
struct ButtonFeel {
  // The click; off where the button's handler plays it itself.
  bool click = true;
  // Sent with each click when not empty.
  std::string event = {};
  // Shrinking while held; off where the button handles its own press or its
  // screen animates the button's scale.
  bool press = true;
  // Real seconds a tap holds the button off (ButtonGuard); 0 for no guard.
  // Only for buttons whose screen leaves their interactable switch alone:
  // the guard switches it back on when the time is up.
  float guard = 0;
};

// How long a tap holds its button off, by what the tap does.
namespace ButtonGuard {
// Loads a scene: until the clouds, which take every tap, have covered the screen.
inline constexpr float kSceneLoad = 0.5f;
// Pays a reward: past the quick second tap of a double tap.
inline constexpr float kClaim = 1.0f;
// Opens a checkout or spends gems: until the store's overlay or the spend has answered.
inline constexpr float kPurchase = 2.0f;
}  // namespace ButtonGuard

// Gives the button its click, press feel and guard; returns it.
Button& AddFeel(Button& button, const ButtonFeel& feel = {});

}  // namespace tuvari
