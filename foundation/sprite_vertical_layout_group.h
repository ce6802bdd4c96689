#pragma once
#include "engine/core/component.h"

namespace tuvari {

// At start, stacks the direct children's sliced sprites top-down to fill the
// main camera's height: when they fit they are stretched by one factor to
// fill it; when they do not, they keep their heights and start at the top.
class SpriteVerticalLayoutGroup : public Component {
 public:
  float spacing = 0;  // world units between children and at each end

 protected:
  void Start() override;
};

}  // namespace tuvari
