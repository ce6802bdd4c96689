#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// The helmet on the quest map's bird, shown while a helmet is worn.
class MapBirdHelmetDisplay : public Component {
 public:
  Handle<GameObject> helmet;

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
