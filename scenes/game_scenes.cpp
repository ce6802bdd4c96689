/*
 * Finds the theme for a scene name and hands it to the race or round builder; an unknown name
 * returns before anything is built.
 */
#include "scenes/game_scenes.h"

#include "engine/core/engine.h"
#include "scenes/rivals_scene_builder.h"
#include "scenes/round_scene_builder.h"
#include "scenes/scene_theme.h"

namespace tuvari {

bool BuildGameScene(Engine& engine, std::string_view name) {
  std::optional<SceneTheme> theme = SceneTheme::Of(name);
  if (!theme) return false;
  if (theme->IsRace())
    RivalsSceneBuilder(engine, *theme).Build();
  else
    RoundSceneBuilder(engine, *theme).Build();
  return true;
}

}  // namespace tuvari
