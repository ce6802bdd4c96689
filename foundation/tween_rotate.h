#pragma once
#include "engine/core/vector3.h"
#include "foundation/tween_parent.h"

namespace tuvari {

// Turns its own transform's local rotation to _RotateTo (degrees).
class TweenRotate : public TweenParent {
 public:
  Vector3 _RotateTo;
  RotateMode _RotateMode = RotateMode::Fast;

 protected:
  Tween Build(Component& target) override;
  void SaveInitialState(Component& target) override;
  void RestoreInitialState(Component& target) override;

 private:
  Vector3 rot;  // local Euler angles at creation
};

}  // namespace tuvari
