#include "engine/core/engine.h"
#include "engine/platform/log.h"

int main() {
  tuvari::Engine engine;
  engine.StepFrames(60);
  tuvari::Log::Info("headless: scene= frames=60 seconds=1");
  return 0;
}
