/*
 * Passes scene loads and reloads to the service root's loader, and reads the active scene straight
 * from the engine. The loader is looked up on each call, so no pointer to it is kept; without one,
 * `onLoaded` is never called.
 */
#include "meta/scene_changes.h"

#include "engine/core/engine.h"
#include "foundation/scene_loader.h"
#include "gameplay/service_root_scenes.h"

namespace tuvari {
namespace {

SceneLoader* Loader() { return ServiceRootSceneLoader("SceneChanges"); }

}  // namespace

void SceneChanges::Load(const std::string& sceneName, std::function<void()> onLoaded) {
  if (SceneLoader* loader = Loader()) loader->LoadScene(sceneName, std::move(onLoaded));
}

void SceneChanges::ReloadCurrent(std::function<void()> onLoaded) {
  if (SceneLoader* loader = Loader()) loader->ReloadCurrentScene(std::move(onLoaded));
}

bool SceneChanges::InProgress() { return SceneChangeUnderWay(); }

// Gives -1 without a current engine, which cannot be mistaken for kHomeBuildIndex.
int SceneChanges::ActiveBuildIndex() {
  Engine* engine = Engine::Current();
  return engine ? engine->Scenes().GetActiveScene().GetBuildIndex() : -1;
}

std::string SceneChanges::ActiveSceneName() {
  Engine* engine = Engine::Current();
  return engine ? engine->Scenes().GetActiveScene().GetName() : std::string();
}

}  // namespace tuvari
