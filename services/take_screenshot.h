#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/platform/date_time.h"

namespace tuvari {

class GameObject;

// A screenshot button: captures the screen to a PNG in the data folder with
// the chosen objects hidden, flashes, shows the capture as a preview and
// shares it with a score text. Any answer of the share sheet counts as a share;
// a capture that could not be written is reported and not shared.
class TakeScreenshot : public Component {
 public:
  enum class ShareType { Nest = 0, ClassicAchievement = 1 };
  static constexpr float kBlinkSeconds = 0.25f;  // game seconds the flash shows
  static constexpr float kShareDelay = 0.5f;     // game seconds from the preview to the share
  static constexpr const char* kShareSubject = "Checkout my Nest";

  ShareType myShareType = ShareType::Nest;
  Handle<GameObject> blink;                 // the flash after the capture
  Handle<GameObject> capturedImageDislpla;  // the preview, carrying an image
  Handle<GameObject> screenshotParent;      // the preview panel
  std::vector<Handle<GameObject>> itemsToDisable;  // hidden while the screen is captured

  // Click, then capture, preview and share.
  void TakeAShot();
  // Click, then hide the preview panel.
  void CloseScreenshot();
  static bool doesFileExist(const std::string& filePath);
  // "Screenshot" + the time as dd-MM-yyyy-HH-mm-ss + ".png".
  static std::string ScreenshotFileName(DateTime localTime);

 private:
  Routine Capture(std::function<void(const std::string&)> completion);
  void Preview(const std::string& path);
  bool ShowOnPreview(const std::string& path);
  Routine ShareCapture(std::string path);
  void ShowItems(bool show);
};

}  // namespace tuvari
