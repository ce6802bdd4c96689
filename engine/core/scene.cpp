/*
 * Releases a scene's root objects and lists those still alive.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace tuvari {

Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  // A root marked dead can still sit in roots_, so this list may be shorter than RootCount().
  for (const auto& r : roots_)
    if (r->IsAlive()) out.push_back(r.get());
  return out;
}

}  // namespace tuvari
