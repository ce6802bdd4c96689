/*
 * Gathers the living children, switches them all off, then switches on one picked at random; with
 * no living child it does nothing.
 */
#include "foundation/random_child_activator.h"

#include <vector>

#include "engine/platform/random.h"

namespace tuvari {

void RandomChildActivator::OnEnable() {
  std::vector<GameObject*> children;
  for (const auto& child : GetGameObject().Children())
    if (child->IsAlive()) children.push_back(child.get());
  if (children.empty()) return;
  for (GameObject* child : children) child->SetActive(false);
  children[Random::Range(0, static_cast<int>(children.size()))]->SetActive(true);
}

}  // namespace tuvari
