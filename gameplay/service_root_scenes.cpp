/*
 * Looks up the scene loader afresh on each call, through the current service root, so callers keep
 * no pointer to it.
 */
#include "gameplay/service_root_scenes.h"

#include <string>

#include "engine/platform/log.h"
#include "foundation/scene_loader.h"
#include "foundation/service_root.h"

namespace tuvari {

SceneLoader* ServiceRootSceneLoader(std::string_view caller) {
  Context* context = Context::Instance.Get();
  SceneLoader* loader = context ? context->GetSceneLoader() : nullptr;
  if (!loader) Log::Error(std::string(caller) + ": no scene loader on the service root");
  return loader;
}

bool LoadThroughServiceRoot(std::string_view sceneName, std::function<void()> onLoaded, std::string_view caller) {
  SceneLoader* loader = ServiceRootSceneLoader(caller);
  if (!loader) return false;
  return loader->LoadScene(sceneName, std::move(onLoaded));
}

bool SceneChangeUnderWay() {
  Context* context = Context::Instance.Get();
  // The lookup is repeated here because ServiceRootSceneLoader logs an error when there is no
  // loader, which a mere question should not do.
  SceneLoader* loader = context ? context->GetSceneLoader() : nullptr;
  return loader && loader->IsChangingScene();
}

}  // namespace tuvari
