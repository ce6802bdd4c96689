#include "foundation/fps_counter.h"

#include <cmath>
#include <string>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace tuvari {

void FPSCounter::Awake() { Application::SetTargetFrameRate(60); }

void FPSCounter::Update() {
  const float frame = Time::UnscaledDeltaTime();
  // A frame of no length has no rate to show.
  if (Time::RealTime() <= nextRefresh_ || frame <= 0) return;
  // Rounded, not cut: a 1/60 s frame in float arithmetic would read as 59.
  if (Text* text = fpsText.Get()) text->SetText("FPS: " + std::to_string(std::lround(1.0 / frame)));
  nextRefresh_ = Time::RealTime() + hudRefreshRate;
}

}  // namespace tuvari
