/*
 * Sets its rectangle's height to Config::_MaxVertChange at start and keeps the width; without a
 * RectTransform it does nothing.
 */
#include "player/debug_center_change.h"

#include "engine/ui/rect_transform.h"
#include "player/config.h"

namespace tuvari {

void DebugCenterChange::Start() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  rect->SetSizeDelta({rect->GetSizeDelta().x, Config::_MaxVertChange});
}

}  // namespace tuvari
