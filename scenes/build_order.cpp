/*
 * Fills the engine's scene list with builders that receive the engine when they run. The order of
 * registration gives the build indices, so adding a scene in the middle shifts those after it.
 */
#include "scenes/build_order.h"

#include <string>

#include "engine/core/engine.h"
#include "meta/show_gameplay.h"
#include "scenes/game_scenes.h"
#include "scenes/home_scene.h"
#include "scenes/startup_scene.h"

namespace tuvari {

void BuildOrder::Register(Engine& engine) {
  engine.Scenes().AddToBuild(kStartup, [](Engine& e) { BuildStartupScene(e); });
  engine.Scenes().AddToBuild(kHome, [](Engine& e) { BuildHomeScene(e); });
  for (std::string_view name : kGameSceneNames)
    engine.Scenes().AddToBuild(std::string(name), [name](Engine& e) {
      // The captured name is a view of a string literal, so it stays valid after the loop ends.
      BuildGameScene(e, name);
      AddInGameInterface(e, name);
    });
}

void BuildOrder::AddInGameInterface(Engine& engine, std::string_view scene) {
  engine.CreateObject("InGameInterface")->AddComponent<ShowGameplay>()->withHelmet = scene != kRivals;
}

}  // namespace tuvari
