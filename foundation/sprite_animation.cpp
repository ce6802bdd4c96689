/*
 * Delivers the frames it is handed to the sprite renderer, and stepped frames to the image as
 * well.
 */
#include "foundation/sprite_animation.h"

#include "engine/core/game_object.h"

namespace tuvari {

// Without a sprite renderer the handle is empty and ShowFrame does nothing.
void SpriteAnimation::TakeRenderer() { _renderer = GetComponent<SpriteRenderer>(); }

void SpriteAnimation::ShowFrame(const SpriteRef& sprite) {
  if (SpriteRenderer* r = _renderer.Get()) r->SetSprite(sprite);
}

void SpriteAnimation::ShowStepFrame(const SpriteRef& sprite) {
  ShowFrame(sprite);
  if (Image* image = _image.Get()) image->SetSprite(sprite);
}

}  // namespace tuvari
