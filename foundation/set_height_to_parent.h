#pragma once
#include "engine/core/component.h"

namespace tuvari {

// When enabled, makes its rectangle's width the parent rectangle's height
// times _DivisionFactor; the height stays.
class SetHeightToParent : public Component {
 public:
  float _DivisionFactor = 1;

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
