#pragma once
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/flip_book_animator.h"

namespace tuvari {

// Flip-book animation of the object's sprite renderer; an interface image,
// when set, also receives each frame stepped to.
class SpriteAnimation : public FlipBookAnimator {
 public:
  Handle<Image> _image;

  SpriteRenderer* GetRenderer() const { return _renderer.Get(); }

 protected:
  void TakeRenderer() override;
  void ShowFrame(const SpriteRef& sprite) override;
  void ShowStepFrame(const SpriteRef& sprite) override;

 private:
  Handle<SpriteRenderer> _renderer;
};

}  // namespace tuvari
