#include "engine/ui/canvas_update.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

void UpdateCanvases(Engine& engine) {
  for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    RectTransform& rect = canvas->GetRectTransform();
    rect.PlaceTree();
    LayoutRebuilder::RebuildChanged(rect);
  }
}

}  // namespace tuvari
