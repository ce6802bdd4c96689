#pragma once

namespace tuvari {

// The screen the game draws to, in pixels (a portrait phone shape by default).
struct ScreenState {
  int width = 540;
  int height = 960;
  float dpi = 160;
};

// Static view of the current engine's screen.
class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
};

}  // namespace tuvari
