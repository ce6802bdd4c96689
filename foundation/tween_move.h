#pragma once
#include "engine/core/vector3.h"
#include "foundation/tween_parent.h"

namespace tuvari {

// Moves the target's transform to _MoveTo: its local position when
// _LocalSpace, else its world position.
class TweenMove : public TweenParent {
 public:
  Vector3 _MoveTo;
  bool _LocalSpace = false;

 protected:
  Tween Build(Component& target) override;
  void SaveInitialState(Component& target) override;
  void RestoreInitialState(Component& target) override;

 private:
  Vector3 pos;  // the position at creation, in the space moved
};

}  // namespace tuvari
