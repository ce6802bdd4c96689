#pragma once
#include <vector>

#include "engine/core/object_template.h"

namespace tuvari {

// The object templates of the scene "Rivals".
struct RivalsTemplates {
  static constexpr const char* kBus = "Bus";

  // The bus: a kinematic body with the crash trigger [0] and the solid body [1]
  // (off until the crash), its frames, and the size the field rides at.
  static ObjectTemplate Bus();
  // The computer birds, one per colour: a sorting group over a body and a wing
  // sprite, a kinematic body that rides the bus, a solid box and the autopilot.
  static std::vector<ObjectTemplate> ComputerBirds();
  // The player's skins: a body sprite and a wing with its flap animation.
  static std::vector<ObjectTemplate> PlayerSkins();
  // One small bird icon of the lobby.
  static ObjectTemplate LobbyBird();
  // The characters panel, shown when a round controller raises OnPlay.
  static ObjectTemplate CharactersPanel();
};

}  // namespace tuvari
