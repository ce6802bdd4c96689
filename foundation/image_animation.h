#pragma once
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "foundation/flip_book_animator.h"

namespace tuvari {

// Flip-book animation of the object's interface image. Only with
// IsNeedToDisableOnEnd does it switch itself off (at the end, on Stop, on
// SetFrameStop and without frames); otherwise it stays enabled.
class ImageAnimation : public FlipBookAnimator {
 public:
  bool IsNeedToDisableOnEnd = true;

  Image* GetImage() const { return _renderer.Get(); }

 protected:
  void TakeRenderer() override;
  void ShowFrame(const SpriteRef& sprite) override;
  bool MayDisable() const override { return IsNeedToDisableOnEnd; }

 private:
  Handle<Image> _renderer;
};

}  // namespace tuvari
