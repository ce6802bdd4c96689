#pragma once
#include "engine/core/component.h"
#include "foundation/screen_shape.h"

namespace tuvari {

// When enabled, moves its object onto the left or right visible world edge
// (ScreenDetails), with the main camera's y and z. Top and Bottom do nothing.
class EnvironmentSnapping : public Component {
 public:
  Direction _Dir = Direction::Top;

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
