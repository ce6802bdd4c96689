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
};
// Every screen and panel a player can reach, in one list for the layout check and the screenshots.
const std::vector<LayoutScreen>& LayoutScreens();

}  // namespace tuvari::test
