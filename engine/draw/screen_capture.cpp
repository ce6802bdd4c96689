/*
 * Turns screenshot requests into a queue of paths, then draws the frame once at the render stage
 * and writes that picture to each of them. The queue is emptied whether or not a write succeeds,
 * so a failed file is not retried and is missing from the written list.
 */
#include "engine/draw/screen_capture.h"

#include "engine/core/engine.h"
#include "engine/draw/offscreen_capture.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/log.h"

namespace tuvari {

ScreenCaptureSystem& ScreenCaptureSystem::Of(Engine& engine) {
  if (auto* existing = engine.GetSystem<ScreenCaptureSystem>()) return *existing;
  return engine.AddSystem<ScreenCaptureSystem>(engine);
}

void ScreenCaptureSystem::OnRenderStage() {
  if (pending_.empty()) return;
  const PixelImage frame = RenderOffscreen(engine_);
  for (const std::filesystem::path& file : pending_)
    if (WritePng(frame, file.string())) written_.push_back(file);
  pending_.clear();
}

void ScreenCapture::CaptureScreenshot(const std::string& fileName) {
  Engine* engine = Engine::Current();
  // With no current engine the request is dropped, and nothing is logged.
  if (!engine) return;
  std::filesystem::path file(fileName);
  if (!file.is_absolute()) {
    std::optional<std::filesystem::path> inData = DataDirectory::File(fileName);
    if (!inData) {
      Log::Error("Screenshot refused: '" + fileName + "' is not a file name");
      return;
    }
    file = *inData;
  }
  ScreenCaptureSystem::Of(*engine).Request(std::move(file));
}

}  // namespace tuvari
