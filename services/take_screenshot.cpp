/*
 * Takes a screenshot with the listed items hidden, previews it and hands it to the share sheet.
 * TakeAShot starts the Capture routine, which requests the file, waits for the end of the frame,
 * flashes the blink object, restores the items and passes the path to Preview. Preview starts
 * ShareCapture when the file exists, and that routine waits briefly before it shares. Scene
 * objects are reached through handles, and SetActive skips those that are empty.
 */
#include "services/take_screenshot.h"

#include <filesystem>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/draw/offscreen_capture.h"
#include "engine/draw/screen_capture.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "gameplay/score_controller.h"
#include "player/app.h"
#include "player/player_profile.h"
#include "services/service_hooks.h"
#include "services/share_sheet.h"
#include "services/share_texts.h"

namespace tuvari {
namespace {

void PlayClick() {
  if (App* app = App::inst.Get()) app->PlayButtonClip();
}

void SetActive(const Handle<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

std::string TakeScreenshot::ScreenshotFileName(DateTime localTime) {
  // Day first, on a 24-hour clock, with hyphens where a time would usually have colons, which
  // Windows does not allow in file names.
  return "Screenshot" + localTime.ToString("dd-MM-yyyy-HH-mm-ss") + ".png";
}

bool TakeScreenshot::doesFileExist(const std::string& filePath) {
  // With an error_code a failed lookup gives false instead of throwing. A directory of that name
  // also counts as no file.
  std::error_code ignored;
  return std::filesystem::is_regular_file(filePath, ignored);
}

void TakeScreenshot::TakeAShot() {
  PlayClick();
  StartCoroutine(Capture([this](const std::string& path) { Preview(path); }));
}

void TakeScreenshot::CloseScreenshot() {
  PlayClick();
  SetActive(screenshotParent, false);
}

void TakeScreenshot::ShowItems(bool show) {
  for (const Handle<GameObject>& item : itemsToDisable) SetActive(item, show);
}

// The file is written at the render stage of the frame it is asked in, so it
// is complete when the end of that frame is reached.
Routine TakeScreenshot::Capture(std::function<void(const std::string&)> completion) {
  // The items stay hidden until the blink is over, since the picture is taken at the render stage,
  // after this line has run.
  ShowItems(false);
  const std::string name = ScreenshotFileName(DateTime::Now());
  const std::filesystem::path folder = DataDirectory::Path();
  const std::string path = (folder / name).string();
  Log::Info("Persistent Data Path: " + folder.string());
  Log::Info("Saving screenshot at: " + path);
  // Takes the bare name, while path is that name inside the data directory. The two must lead to
  // the same file, because Preview looks for it at path.
  ScreenCapture::CaptureScreenshot(name);
  co_await WaitForEndOfFrame{};
  // Switched on only after the frame has ended, so the flash is not in the picture.
  SetActive(blink, true);
  co_await WaitForSeconds{kBlinkSeconds};
  SetActive(blink, false);
  ShowItems(true);
  completion(path);
}

// A capture that could not be written leaves no file (the write goes through
// a temporary), so a missing file is the failed capture: nothing is shared.
void TakeScreenshot::Preview(const std::string& path) {
  GameObject* preview = capturedImageDislpla.Get();
  const bool exists = doesFileExist(path);
  bool shown = false;
  if (!exists) {
    Log::Warning(path + " does not exists");
  } else if (preview && preview->GetComponent<Image>()) {
    Log::Info("filePath = " + path);
    ShowOnPreview(path);
    shown = true;
  }
  SetActive(capturedImageDislpla, shown);
  SetActive(screenshotParent, shown);
  // Depends on the file alone: without a preview object or its Image the preview stays hidden, yet
  // the capture is still shared.
  if (exists) StartCoroutine(ShareCapture(path));
}

// A sprite over the whole decoded picture; false when the file does not decode.
bool TakeScreenshot::ShowOnPreview(const std::string& path) {
  auto picture = std::make_shared<PixelImage>(ReadImage(path));
  if (picture->width <= 0 || picture->height <= 0) {
    Log::Warning("The screenshot could not be read: " + path);
    return false;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Screenshot";
  sprite->rect = Rect{0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height)};
  // Moved only after the rect has been filled, because the rect reads its size from picture.
  sprite->image = std::move(picture);
  // The handle and the Image are used without a test here; Preview has checked both just before
  // the call, and any new caller must do the same.
  capturedImageDislpla->GetComponent<Image>()->SetSprite(std::move(sprite));
  return true;
}

// The path is taken by value because the routine goes on after Preview has returned and its
// reference may be gone.
Routine TakeScreenshot::ShareCapture(std::string path) {
  const int best = App::m_PlayerProfile ? App::m_PlayerProfile->_BestPipeScoreOG : 0;
  // The text is built before the wait, so it keeps the score of this moment even if the score
  // changes during the delay.
  const std::string text = myShareType == ShareType::ClassicAchievement
                               ? ShareTexts::AchievementText(ScoreController::CurrentScore())
                               : ShareTexts::NestText(best);
  co_await WaitForSeconds{kShareDelay};
  ShareContent content;
  content.subject = kShareSubject;
  content.text = text;
  content.link = Settings::Current().storePageUrl;
  content.file = std::move(path);
  // The callback captures nothing, so it can run after this component is gone. It ignores the
  // result, so Unknown and NotShared are reported just like Shared.
  ShareSheet::Current().Share(std::move(content), [](ShareResult, const std::string&) {
    ServiceHooks::ShareSuccessful();
  });
}

}  // namespace tuvari
