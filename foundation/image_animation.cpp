/*
 * Gives the flip-book base its output: frames go to the image found here, or nowhere without one.
 */
#include "foundation/image_animation.h"

#include "engine/core/game_object.h"

namespace tuvari {

void ImageAnimation::TakeRenderer() { _renderer = GetComponent<Image>(); }

void ImageAnimation::ShowFrame(const SpriteRef& sprite) {
  if (Image* image = _renderer.Get()) image->SetSprite(sprite);
}

}  // namespace tuvari
