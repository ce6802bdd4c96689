#include "foundation/random_image.h"

#include "engine/ui/image.h"
#include "foundation/collection_extensions.h"

namespace tuvari {

void RandomImage::Awake() {
  auto* image = GetComponent<Image>();
  // An empty list leaves the image as it is.
  if (!image || _Sprites.empty()) return;
  image->SetSprite(CollectionExtensions::GetRandom(_Sprites));
  image->SetNativeSize();
}

}  // namespace tuvari
