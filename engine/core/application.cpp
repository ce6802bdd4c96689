/*
 * Forwards to the current engine; with no engine alive, the getter returns -1 and the setter and
 * quit request do nothing.
 */
#include "engine/core/application.h"

#include "engine/core/engine.h"

namespace tuvari {

int Application::TargetFrameRate() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetTime().targetFrameRate : -1;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates are both stored as -1.
  if (Engine* engine = Engine::Current()) engine->GetTime().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

void Application::Quit() {
  if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

}  // namespace tuvari
