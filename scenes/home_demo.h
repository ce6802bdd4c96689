#pragma once
#include "engine/core/object_template.h"

namespace tuvari {

// The home demo flight, made by the home screen each time it is shown and
// removed when a game scene loads: the Home scene's round controller, a pool
// of demo pairs and ground tiles, the menu spawner with its pipe parent, the
// scrolling ground, the demo bird ("MenuBird", tagged "Player") and the start.
// The children wake in that order: the controller empties the round events
// and the pool its loaded event before anything subscribes to them.
struct HomeDemo {
  static constexpr const char* kName = "HomeDemo";
  static constexpr const char* kBird = "MenuBird";

  static ObjectTemplate Template();
};

}  // namespace tuvari
