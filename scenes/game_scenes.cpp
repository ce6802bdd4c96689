#include "scenes/game_scenes.h"

#include <string>

#include "engine/core/engine.h"
#include "scenes/rivals_scene_builder.h"
#include "scenes/scene_theme.h"

namespace tuvari {

void RegisterGameScenes(SceneManager& scenes, GameSceneOptions options) {
  for (std::string_view name : kGameSceneNames)
    scenes.AddToBuild(std::string(name), [name, options](Engine& engine) { BuildGameScene(engine, name, options); });
  scenes.AddToBuild(std::string(kRivalsSceneName), [](Engine& engine) { BuildGameScene(engine, kRivalsSceneName); });
}

bool BuildGameScene(Engine& engine, std::string_view name, GameSceneOptions options) {
  std::optional<SceneTheme> theme = SceneTheme::Of(name);
  if (!theme) return false;
  if (theme->IsRace())
    RivalsSceneBuilder(engine, *theme).Build();
  else
    RoundSceneBuilder(engine, *theme, options).Build();
  return true;
}

}  // namespace tuvari
