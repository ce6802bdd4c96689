#include "scenes/build_order.h"

#include "engine/core/engine.h"
#include "scenes/home_scene.h"
#include "scenes/startup_scene.h"

namespace tuvari {

void BuildOrder::Register(Engine& engine, const std::vector<GameScene>& gameScenes) {
  engine.Scenes().AddToBuild(kStartup, [](Engine& e) { BuildStartupScene(e); });
  engine.Scenes().AddToBuild(kHome, [](Engine& e) { BuildHomeScene(e); });
  for (const GameScene& scene : gameScenes) {
    auto build = scene.build;
    engine.Scenes().AddToBuild(scene.name, [build](Engine& e) { build(e); });
  }
}

}  // namespace tuvari
