#include "foundation/scroll_texture.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace tuvari {

void ScrollTexture::Start() {
  // Other images sharing the material must not scroll along.
  if (Image* image = _image.Get()) image->GetMaterial();
}

void ScrollTexture::Update() {
  Image* image = _image.Get();
  if (!image) return;
  const MaterialRef& material = image->GetMaterial();
  material->SetTextureOffset(material->GetTextureOffset() + speed * Time::DeltaTime());
}

}  // namespace tuvari
