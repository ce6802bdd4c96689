#pragma once
#include "engine/core/vector3.h"
#include "foundation/tween_parent.h"

namespace tuvari {

// Scales its own transform's local scale to _ScaleTo.
class TweenScale : public TweenParent {
 public:
  Vector3 _ScaleTo;

 protected:
  Tween Build(Component& target) override;
  void SaveInitialState(Component& target) override;
  void RestoreInitialState(Component& target) override;

 private:
  Vector3 scale = Vector3::One();  // local scale at creation
};

}  // namespace tuvari
