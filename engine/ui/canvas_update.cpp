/*
 * Places the active root canvases before laying out, because layout inside them depends on the
 * root sizes that placing sets.
 */
#include "engine/ui/canvas_update.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_registry.h"

namespace tuvari {

void UpdateCanvases(Engine& engine) {
  for (Canvas* canvas : UiRegistry<Canvas>::Of(engine))
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvas->PlaceRoot();
  LayoutRebuilder::RebuildChanged(engine);
}

}  // namespace tuvari
