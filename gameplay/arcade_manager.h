#pragma once
#include "foundation/singleton_component.h"

namespace tuvari {

// Starts the Rivals race from its entry control.
class ArcadeManager : public SingletonComponent<ArcadeManager> {
 public:
  static constexpr const char* kRivalsScene = "Rivals";

  // "Rivals" through the service root's scene loader, without a callback.
  void LoadRivals();
};

}  // namespace tuvari
