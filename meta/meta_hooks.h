#pragma once

namespace tuvari {

// Connects the layers below to the meta screens: the player layer's helmet
// counter, the services' panels and news list, the round's hand-offs
// (promotion, rank-up screen, after-run controller, adverts, profile push,
// helmet event, the race's gameplay panel), the game-mode launcher's panel
// changes and the home demo flight's upgrade and feather calls. The start-up
// scene installs them once.
struct MetaHooks {
  static void Install();
  // Empties every hook this installs (tests).
  static void Reset();
};

}  // namespace tuvari
