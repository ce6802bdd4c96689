#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"

namespace tuvari {

class Engine;

// Screen captures asked for by the game. A capture is written at the render
// stage of the frame it was asked in (after every other system's render
// stage when this system was added last, as on first use), so the file is
// complete when end-of-frame routines run. It draws the frame off screen
// with the window's drawing code, so it works headless too.
class ScreenCaptureSystem final : public EngineSystem {
 public:
  explicit ScreenCaptureSystem(Engine& engine) : engine_(engine) {}
  // The engine's system, added on first use.
  static ScreenCaptureSystem& Of(Engine& engine);

  void Request(std::filesystem::path file) { pending_.push_back(std::move(file)); }
  void OnRenderStage() override;
  // Every file written, in order.
  const std::vector<std::filesystem::path>& Written() const { return written_; }

 private:
  Engine& engine_;
  std::vector<std::filesystem::path> pending_;
  std::vector<std::filesystem::path> written_;
};

// Static facade over the current engine's captures.
class ScreenCapture {
 public:
  // A PNG of the frame: a plain file name goes into the data folder, an
  // absolute path is used as it is; other names are refused (logged).
  static void CaptureScreenshot(const std::string& fileName);
};

}  // namespace tuvari
