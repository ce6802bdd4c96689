#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace tuvari {

// At the end of its first frame, sizes its box collider to its sprite renderer.
class BoxColliderSizing : public Component {
 protected:
  void Start() override;

 private:
  Routine SizeAtEndOfFrame();
};

}  // namespace tuvari
