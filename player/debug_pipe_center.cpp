/*
 * Moves its rectangle at start to one of two configured heights, chosen by _Max.
 */
#include "player/debug_pipe_center.h"

#include "engine/ui/rect_transform.h"
#include "player/config.h"

namespace tuvari {

void DebugPipeCenter::Start() {
  if (auto* rect = GetComponent<RectTransform>())
    rect->SetAnchoredPositionY(_Max ? Config::_MaxPipeCenter : Config::_MinPipeCenter);
}

}  // namespace tuvari
