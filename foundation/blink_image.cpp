/*
 * Settles on the image once, at first start, and runs the shared blink routine on it; setting
 * imageToBlink later does not redirect that routine.
 */
#include "foundation/blink_image.h"

#include "engine/ui/image.h"
#include "foundation/graphic_blink.h"

namespace tuvari {

void BlinkImage::Start() {
  if (!imageToBlink) imageToBlink = GetComponent<Image>();
  StartCoroutine(BlinkGraphic(Handle<Graphic>(imageToBlink), blinkInterval));
}

}  // namespace tuvari
