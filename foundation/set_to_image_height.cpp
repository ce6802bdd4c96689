/*
 * Waits out the frame in a coroutine, then copies the sprite's height to the rectangle.
 */
#include "foundation/set_to_image_height.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

void SetToImageHeight::Start() { StartCoroutine(Apply()); }

Routine SetToImageHeight::Apply() {
  // The sprite is read only after the wait, so one assigned earlier in the frame counts.
  co_await WaitForEndOfFrame{};
  auto* rect = GetComponent<RectTransform>();
  auto* image = GetComponent<Image>();
  if (!rect || !image || !image->GetSprite()) co_return;
  rect->SetSizeWithCurrentAnchors(Axis::Vertical, image->GetSprite()->rect.height);
}

}  // namespace tuvari
