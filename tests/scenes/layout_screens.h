#pragma once
#include <string>
#include <vector>

#include "tests/scenes/layout_session.h"

namespace tuvari::test {

// A screen or panel of the game, reached from launch through its controls.
struct LayoutScreen {
  std::string name;
  // What is shown once it is reached: an object's name or path.
  std::string shows;
  bool (*open)(LayoutSession&);
  // For a later state: what earlier play left in the saved profile (nothing for a screen as a new player sees it).
  EarlierPlay earlier = nullptr;
};
// Every screen and panel a player can reach, in one list for the layout check and the screenshots.
const std::vector<LayoutScreen>& LayoutScreens();

}  // namespace tuvari::test
