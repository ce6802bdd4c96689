#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace tuvari {

// The Rivals scene's mode objects: the first template is made when it starts.
class ArcadeController : public Component {
 public:
  std::vector<ObjectTemplate> _Modes;

  // Kept for the scene's controls; choosing a mode changes nothing.
  void Set(int /*mode*/) {}

 protected:
  void Start() override;
};

}  // namespace tuvari
