#pragma once
#include "engine/core/component.h"
#include "engine/core/vector3.h"

namespace tuvari {

// Keeps its object at the world position it had when created, whatever its
// parents do (restored each late frame).
class FixedPositionUI : public Component {
 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Vector3 position_;
};

}  // namespace tuvari
