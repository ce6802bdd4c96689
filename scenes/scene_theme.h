#pragma once
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "player/enums.h"

namespace tuvari {

// The look and rules of one game scene: its game type and the tints laid over
// the placeholder art.
struct SceneTheme {
  std::string_view name;
  Enums::GameTypes gameType = Enums::GameTypes::Original;
  Color sky;
  Color pipes;
  Color ground;
  Color bars;

  bool IsClassic() const { return gameType == Enums::GameTypes::RealOG; }
  bool IsRace() const { return gameType == Enums::GameTypes::Rivals; }

  // The theme of a game scene by its name; nothing for other names.
  static std::optional<SceneTheme> Of(std::string_view sceneName);
};

}  // namespace tuvari
