/*
 * Toggles the graphic from a coroutine that looks its handle up again after each wait, ending once
 * the graphic is gone.
 */
#include "foundation/graphic_blink.h"

#include "engine/ui/graphic.h"

namespace tuvari {

Routine BlinkGraphic(Handle<Graphic> graphic, float interval) {
  while (true) {
    co_await WaitForSeconds{interval};
    Graphic* g = graphic.Get();
    if (!g) co_return;
    g->SetEnabled(!g->IsEnabled());
  }
}

}  // namespace tuvari
