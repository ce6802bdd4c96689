#pragma once
#include "foundation/tween_parent.h"

namespace tuvari {

// Fades a canvas group, an interface image or a text to _FadeTo (alpha 0..1).
class TweenFade : public TweenParent {
 public:
  float _FadeTo = 0;

 protected:
  Tween Build(Component& target) override;
  void SaveInitialState(Component& target) override;
  void RestoreInitialState(Component& target) override;

 private:
  float alpha = 1;  // the target's alpha at creation
};

}  // namespace tuvari
