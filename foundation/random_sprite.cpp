#include "foundation/random_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/collection_extensions.h"

namespace tuvari {

void RandomSprite::Awake() {
  // An empty list leaves the look as it is.
  if (_Sprites.empty()) return;
  SpriteRef sprite = CollectionExtensions::GetRandom(_Sprites);
  if (auto* renderer = GetComponent<SpriteRenderer>()) {
    renderer->SetSprite(std::move(sprite));
  } else if (auto* image = GetComponent<Image>()) {
    image->SetSprite(std::move(sprite));
  }
}

}  // namespace tuvari
