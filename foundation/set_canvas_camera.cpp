/*
 * Points the canvas beside this component at whichever camera is main when it runs.
 */
#include "foundation/set_canvas_camera.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace tuvari {

void SetCanvasCamera::Apply() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->worldCamera = Camera::Main();
}

}  // namespace tuvari
