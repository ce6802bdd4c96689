#pragma once
#include "foundation/singleton_component.h"

namespace tuvari {

// Starts the Rivals race from its entry control.
class ArcadeManager : public SingletonComponent<ArcadeManager> {
 public:
  static constexpr const char* kRivalsScene = "Rivals";

  // "Rivals" as the play panel starts a game scene: the home music stops, and
  // once the race's scene has loaded the home screen and its bars make way.
  void LoadRivals();
};

}  // namespace tuvari
