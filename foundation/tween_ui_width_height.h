#pragma once
#include "engine/core/vector2.h"
#include "foundation/tween_parent.h"

namespace tuvari {

// Sizes an interface rectangle's size delta to _SizeTo. Unlike the other
// members it does not raise OnEnabled.
class TweenUIWidthHeight : public TweenParent {
 public:
  Vector2 _SizeTo;

 protected:
  Tween Build(Component& target) override;
  void SaveInitialState(Component& target) override;
  void RestoreInitialState(Component& target) override;
  bool RaisesOnEnabled() const override { return false; }

 private:
  Vector2 size;  // the size delta at creation
};

}  // namespace tuvari
