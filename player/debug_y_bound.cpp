/*
 * Moves its rectangle at start to the configured top bound, if it has one.
 */
#include "player/debug_y_bound.h"

#include "engine/ui/rect_transform.h"
#include "player/config.h"

namespace tuvari {

void DebugYBound::Start() {
  if (auto* rect = GetComponent<RectTransform>()) rect->SetAnchoredPositionY(Config::Player::_PlayerTopBound);
}

}  // namespace tuvari
