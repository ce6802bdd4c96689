#pragma once
#include "engine/core/color.h"
#include "foundation/tween_parent.h"

namespace tuvari {

// Tints an interface image or text to _ColorTo (alpha included).
class TweenColor : public TweenParent {
 public:
  Color _ColorTo = Color::White();

 protected:
  Tween Build(Component& target) override;
  void SaveInitialState(Component& target) override;
  void RestoreInitialState(Component& target) override;

 private:
  Color color = Color::White();  // the target's colour at creation
};

}  // namespace tuvari
