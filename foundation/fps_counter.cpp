#include "foundation/fps_counter.h"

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
  if (Text* text = fpsText.Get()) text->SetText("FPS: " + std::to_string(static_cast<int>(1.0f / frame)));
  nextRefresh_ = Time::RealTime() + hudRefreshRate;
}

}  // namespace tuvari
