/*
 * Leaves the object where it is while the target handle gives null.
 */
#include "foundation/simple_follow.h"

namespace tuvari {

void SimpleFollow::Update() {
  if (GameObject* t = target.Get()) GetTransform().SetPosition(t->GetTransform().GetPosition() + offset);
}

}  // namespace tuvari
