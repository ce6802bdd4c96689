/*
 * Starts the shared blink routine at each enable and keeps its coroutine, so that disabling can
 * stop it and blinks do not pile up.
 */
#include "foundation/blink_text.h"

#include "engine/ui/text.h"
#include "foundation/graphic_blink.h"

namespace tuvari {

void BlinkText::OnEnable() {
  if (!imageToBlink) imageToBlink = GetComponent<Text>();
  blink_ = StartCoroutine(BlinkGraphic(Handle<Graphic>(imageToBlink), blinkInterval));
}

void BlinkText::OnDisable() { StopCoroutine(blink_); }

}  // namespace tuvari
