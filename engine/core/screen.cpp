/*
 * Each getter looks the current engine up afresh; with none running, the defaults of 540 by 960 at
 * 160 dpi are returned.
 */
#include "engine/core/screen.h"

#include "engine/core/engine.h"

namespace tuvari {
namespace {
const ScreenState& State() {
  static const ScreenState none;
  Engine* engine = Engine::Current();
  return engine ? engine->GetScreen() : none;
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

}  // namespace tuvari
