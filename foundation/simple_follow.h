#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"

namespace tuvari {

// Each frame puts its object at the target's world position plus `offset`.
class SimpleFollow : public Component {
 public:
  Handle<GameObject> target;
  Vector3 offset;

 protected:
  void Update() override;
};

}  // namespace tuvari
