#pragma once

namespace tuvari {

// The main camera's visible world edges live in the player layer
// (App::SetScreenDetails writes Config::Screen). The screen-fitting
// components reach them through these hooks, which the player layer installs
// at start-up. Unset hooks refresh nothing and read 0, as the edges do before
// their first refresh.
struct ScreenDetails {
  using Refresher = void (*)();
  using EdgeReader = float (*)();

  // App::SetScreenDetails.
  static inline Refresher refresh = nullptr;
  // Config::Screen::worldXLeft and worldXRight, world units.
  static inline EdgeReader worldXLeft = nullptr;
  static inline EdgeReader worldXRight = nullptr;

  static void Refresh() {
    if (refresh) refresh();
  }
  static float WorldXLeft() { return worldXLeft ? worldXLeft() : 0.0f; }
  static float WorldXRight() { return worldXRight ? worldXRight() : 0.0f; }
};

}  // namespace tuvari
