/*
 * Covers the share texts, the share menu's cards and the screenshot flow, with a recording sheet
 * in place of the device's own. The sharing fixture installs that sheet, counts the success hook
 * and sets the store link; the menu and screenshot fixtures build their objects on top of it. The
 * tests press a card or take a shot, step the engine and read what the sheet received. The
 * screenshot cases also write real files to a temporary folder under a fixed clock, which makes
 * the file names predictable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/platform/data_directory.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/score_controller.h"
#include "services/bottom_menu_share.h"
#include "services/recording_share_sheet.h"
#include "services/share_texts.h"
#include "services/take_screenshot.h"
#include "services_fixture.h"
#include "tests/support/temp_dir.h"

namespace tuvari {
namespace {

// Ends in a blank, because the rest of the text is appended directly.
const std::string kOnMobile = "Tuvari Bird is out now on mobile at the Epic Games Store! ";

TEST(ShareTextsTest, EachCardAndCaptureText) {
  struct TextCase {
    std::string text;
    std::string expected;
  };
  // Cards 0 and 1 differ by the word "here", and cards 2 and 3 ignore the score. An index outside
  // 0 to 3 gives empty text and no error.
  const TextCase cases[] = {
      {ShareTexts::CardText(0, 0), kOnMobile + "Can you beat my score of 0? Download here to play!"},
      {ShareTexts::CardText(1, 1234), kOnMobile + "Can you beat my score of 1234? Download to play!"},
      {ShareTexts::CardText(2, 9),
       "Tuvari Bird is out now at the Epic Games Store! I\u2019m playing in classic mode now. Download and join me!"},
      {ShareTexts::CardText(3, 9),
       "Tuvari Bird is out now at the Epic Games Store with new worlds! I\u2019m playing in quest mode right now. "
       "Download and join me!"},
      {ShareTexts::CardText(4, 9), ""},
      {ShareTexts::CardText(-1, 9), ""},
      {ShareTexts::NestText(77), kOnMobile + "Can you beat my score of 77? Download here to play!"},
      {ShareTexts::AchievementText(31), kOnMobile + "I just scored 31 pipes, can you beat that?"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(c.text, c.expected);
}

class SharingTest : public testing::ServicesTest {
 protected:
  SharingTest() {
    auto sheet = std::make_unique<RecordingShareSheet>();
    // The address is taken before the move, because ownership then passes to ShareSheet. It stays
    // good until another sheet is installed, which the base fixture does on teardown.
    this->sheet = sheet.get();
    ShareSheet::Install(std::move(sheet));
    ServiceHooks::shareSuccessful = [this] { ++shareSuccessCalls; };
    // Starts from the installed settings, so the backend's test values stay and only the store
    // link changes.
    Settings settings = Settings::Current();
    settings.storePageUrl = "https://store.example.com/tuvari-bird";
    Settings::Install(settings);
  }

  RecordingShareSheet* sheet = nullptr;
  int shareSuccessCalls = 0;
};

TEST_F(SharingTest, TheDeviceSheetKeepsOnlyTheLatestSharesAndLetsEarlierPicturesGo) {
  // A weak pointer, so watching the picture does not keep it alive.
  std::weak_ptr<const PixelImage> first;
  for (int i = 1; i <= 20; ++i) {
    auto picture = std::make_shared<PixelImage>();
    picture->width = i;
    if (i == 1) first = picture;
    // The picture is moved in, which leaves the sheet as the only possible owner.
    sheet->Share({"Subject", "share " + std::to_string(i), "", "Image.png", std::move(picture)}, {});
  }
  EXPECT_EQ(sheet->shareCount, 20);
  ASSERT_EQ(sheet->shares.size(), RecordingShareSheet::kKeptShares);
  // The count covers all 20 shares, but only the latest are held: 13 to 20, which is eight.
  EXPECT_EQ(sheet->shares.front().text, "share 13");
  EXPECT_EQ(sheet->shares.back().text, "share 20");
  EXPECT_EQ(sheet->shares.back().picture->width, 20);
  EXPECT_TRUE(first.expired()) << "the first share's picture is not held";
}

class BottomMenuShareTest : public SharingTest {
 protected:
  BottomMenuShareTest() {
    engine.Build([&] {
      GameObject* menu = engine.CreateObject("ShareMenu");
      // Inactive before the component is added, so the cards are first filled when a test opens
      // the menu.
      menu->SetActive(false);
      share = menu->AddComponent<BottomMenuShare>();
      for (int i = 0; i < 4; ++i) {
        share->shareTextObjects.push_back(engine.CreateObject("Card" + std::to_string(i))->AddComponent<Text>());
        // The sprites get a name and a size but no image. The size of 40 by 30 is what the shared
        // picture is checked against.
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "share_card_" + std::to_string(i);
        sprite->rect = Rect{0, 0, 40, 30};
        share->shareTextures.push_back(sprite);
      }
    });
  }
  // Activating the menu is what fills in the card texts, so a test opens it before it reads them.
  void Open() { share->GetGameObject().SetActive(true); }
  void Close() { share->GetGameObject().SetActive(false); }
  std::string CardText(int i) { return share->shareTextObjects[static_cast<size_t>(i)]->GetText(); }

  BottomMenuShare* share = nullptr;
};

TEST_F(BottomMenuShareTest, TheCardsShowTheBestScoreOfTheMomentTheyOpen) {
  Profile()._BestPipeScoreOG = 0;
  Open();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(CardText(i), ShareTexts::CardText(i, 0));
  Close();
  Profile()._BestPipeScoreOG = 58;
  // The best score is already 58, but the card keeps its old text until the menu opens again.
  EXPECT_EQ(CardText(0), ShareTexts::CardText(0, 0)) << "not while closed";
  Open();
  EXPECT_EQ(CardText(0), kOnMobile + "Can you beat my score of 58? Download here to play!");
}

TEST_F(BottomMenuShareTest, ACardSharesItsTextPictureAndTheStoreLink) {
  Open();
  struct CardCase {
    int index;
    const char* subject;
  };
  // The subject is chosen by the card's index, in the same order as the texts and textures.
  const CardCase cases[] = {{0, "Icon"}, {1, "Splash"}, {2, "Classic"}, {3, "Quest"}};
  for (const CardCase& c : cases) {
    share->ShareButtonPressed(c.index);
    ASSERT_FALSE(sheet->shares.empty());
    const ShareContent& sent = sheet->shares.back();
    EXPECT_EQ(sent.subject, c.subject);
    // Compared with what the card shows, so the player sends the text that was on screen.
    EXPECT_EQ(sent.text, CardText(c.index));
    EXPECT_EQ(sent.link, "https://store.example.com/tuvari-bird");
    EXPECT_EQ(sent.file, "Image.png");
    ASSERT_NE(sent.picture, nullptr);
    EXPECT_EQ(sent.picture->width, 40);
    EXPECT_EQ(sent.picture->height, 30);
  }
  share->ShareButtonPressed(4);
  share->ShareButtonPressed(-1);
  // The four shares come from the loop above; the two indexes without a card added none.
  EXPECT_EQ(sheet->shares.size(), 4u) << "no card, no share";
}

TEST_F(BottomMenuShareTest, EveryAnswerOfTheSheetCountsAsAShareCancelledToo) {
  Open();
  // The hook runs for each of the three results, so it tells that the sheet has closed and not
  // that something was sent.
  for (ShareResult answer : {ShareResult::NotShared, ShareResult::Shared, ShareResult::Unknown}) {
    shareSuccessCalls = 0;
    sheet->answer = answer;
    share->ShareButtonPressed(1);
    EXPECT_EQ(shareSuccessCalls, 0) << "the sheet answers later";
    // The sheet delivers its answer through the engine, one step after the press.
    engine.Step();
    EXPECT_EQ(shareSuccessCalls, 1) << NameOf(answer);
  }
  ServiceHooks::shareSuccessful = nullptr;
  share->ShareButtonPressed(1);
  engine.Step();  // no switchboard: nothing happens
}

// A screenshot button over a fixed local clock, with the data folder in a temporary folder.
class TakeScreenshotTest : public SharingTest {
 protected:
  // The folder and the clock are set before the objects are built, so a shot can't reach the real
  // data folder.
  TakeScreenshotTest() {
    DataDirectory::SetOverride(temp.Path() / "data");
    WallClock::SetFixedOffset(TimeSpan::FromHours(2));
    // 07:05:03 UTC plus the fixed offset of two hours gives 09:05:03, the time in the file name.
    SetNow(DateTime::Of(2026, 3, 7, 7, 5, 3).ToUnixTimeSeconds());  // 09:05:03 local
    engine.Build([&] {
      GameObject* root = engine.CreateObject("Nest");
      shot = root->AddComponent<TakeScreenshot>();
      blink = engine.CreateObject("Blink", root);
      blink->SetActive(false);
      panel = engine.CreateObject("ScreenshotPanel", root);
      // The panel and the preview start hidden, so finding them active later shows that the
      // capture opened them.
      panel->SetActive(false);
      preview = engine.CreateObject("Preview", panel);
      preview->AddComponent<Image>();
      preview->SetActive(false);
      button = engine.CreateObject("ShotButton", root);
      shot->blink = blink;
      shot->screenshotParent = panel;
      shot->capturedImageDislpla = preview;
      // Objects listed here are hidden while the picture is taken and shown again afterwards.
      shot->itemsToDisable = {button};
    });
    engine.Step();
    Log::ClearHistory();
  }
  // The folder override and the clock offset are shared by the whole process and not part of the
  // base fixture's reset, so they are undone here.
  ~TakeScreenshotTest() override {
    DataDirectory::SetOverride({});
    WallClock::SetFixedOffset(std::nullopt);
  }
  // Day, month and year come first, then the time, each padded to two digits: 7 March gives
  // "07-03-2026".
  std::filesystem::path ExpectedFile() const { return temp.Path() / "data" / "Screenshot07-03-2026-09-05-03.png"; }

  testing::TempDir temp;
  TakeScreenshot* shot = nullptr;
  GameObject* blink = nullptr;
  GameObject* panel = nullptr;
  GameObject* preview = nullptr;
  GameObject* button = nullptr;
};

TEST_F(TakeScreenshotTest, TheFileIsNamedByTheLocalTime) {
  EXPECT_EQ(TakeScreenshot::ScreenshotFileName(DateTime::Of(2026, 12, 31, 23, 59, 58)),
            "Screenshot31-12-2026-23-59-58.png");
  // The time passed in must already be local; the name is built from its fields as they are.
  EXPECT_EQ(TakeScreenshot::ScreenshotFileName(DateTime::Now()), "Screenshot07-03-2026-09-05-03.png");
}

// The order is: hide at the call, write the file and flash on the next step, then restore the
// button and open the preview within 0.3 seconds. The share follows half a second after that, and
// the success hook one step later.
TEST_F(TakeScreenshotTest, ACaptureHidesFlashesPreviewsAndShares) {
  Profile()._BestPipeScoreOG = 12;
  shot->TakeAShot();
  EXPECT_FALSE(button->ActiveSelf()) << "hidden for the capture";
  EXPECT_TRUE(testing::Logged(LogType::Info, "Persistent Data Path: " + (temp.Path() / "data").string()));
  EXPECT_TRUE(testing::Logged(LogType::Info, "Saving screenshot at: " + ExpectedFile().string()));
  // The file is written on this step and not in the call, so the hidden button can be left out of
  // the frame.
  engine.Step();
  EXPECT_TRUE(std::filesystem::exists(ExpectedFile()));
  EXPECT_TRUE(blink->ActiveSelf());
  EXPECT_FALSE(button->ActiveSelf());

  engine.StepSeconds(0.3);
  EXPECT_FALSE(blink->ActiveSelf());
  EXPECT_TRUE(button->ActiveSelf());
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_TRUE(preview->ActiveSelf());
  EXPECT_TRUE(testing::Logged(LogType::Info, "filePath = " + ExpectedFile().string()));
  const SpriteRef& sprite = preview->GetComponent<Image>()->GetSprite();
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->image, nullptr);
  // The sprite has to cover the whole loaded image; a smaller rectangle would show only a part of
  // it.
  EXPECT_EQ(sprite->rect, (Rect{0, 0, static_cast<float>(sprite->image->width), static_cast<float>(sprite->image->height)}));
  EXPECT_GT(sprite->image->width, 0);
  EXPECT_TRUE(sheet->shares.empty()) << "the share waits half a second";

  engine.StepSeconds(0.5);
  ASSERT_EQ(sheet->shares.size(), 1u);
  const ShareContent& sent = sheet->shares.front();
  EXPECT_EQ(sent.subject, "Checkout my Nest");
  EXPECT_EQ(sent.text, ShareTexts::NestText(12));
  EXPECT_EQ(sent.link, "https://store.example.com/tuvari-bird");
  EXPECT_EQ(sent.file, ExpectedFile().string());
  // A screenshot is sent by its file path, while a menu card is sent as a picture in memory.
  EXPECT_EQ(sent.picture, nullptr);
  engine.Step();
  EXPECT_EQ(shareSuccessCalls, 1);

  shot->CloseScreenshot();
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(TakeScreenshotTest, AnAchievementShotSharesTheRunsScore) {
  // This share type reads the score of the current run from the scene, not the best score in the
  // profile.
  engine.CreateObject("Score")->AddComponent<ScoreController>()->score = 23;
  shot->myShareType = TakeScreenshot::ShareType::ClassicAchievement;
  shot->TakeAShot();
  engine.StepSeconds(1);
  ASSERT_EQ(sheet->shares.size(), 1u);
  EXPECT_EQ(sheet->shares.front().text, kOnMobile + "I just scored 23 pipes, can you beat that?");
}

// The names go down to the second, so with the fixed clock the second shot writes over the first.
// The first shot's steps are still running when the second starts, and both reach the sheet.
TEST_F(TakeScreenshotTest, TwoShotsInOneSecondShareOneFile) {
  shot->TakeAShot();
  engine.StepSeconds(0.1);
  shot->TakeAShot();
  engine.StepSeconds(1.5);
  ASSERT_EQ(sheet->shares.size(), 2u);
  EXPECT_EQ(sheet->shares[0].file, sheet->shares[1].file);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.Path() / "data")) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(TakeScreenshotTest, WithoutAFileNothingIsSharedAndWithoutAPreviewImageTheShareGoesOn) {
  // The data folder cannot be made: a plain file stands where it should be.
  std::ofstream(temp.Path() / "blocker") << "x";
  // A folder can't be created below a plain file, so writing the screenshot fails.
  DataDirectory::SetOverride(temp.Path() / "blocker" / "data");
  // Opened beforehand, so that finding it closed later shows that the failed capture hides it.
  panel->SetActive(true);
  shot->TakeAShot();
  engine.StepSeconds(1);
  const std::string missing = (temp.Path() / "blocker" / "data" / "Screenshot07-03-2026-09-05-03.png").string();
  // The missing file is noticed when the preview is about to be loaded, and is logged as a warning
  // with its full path.
  EXPECT_TRUE(testing::Logged(LogType::Warning, missing + " does not exists"));
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(preview->ActiveSelf());
  engine.Step();
  EXPECT_TRUE(sheet->shares.empty()) << "a capture that was not written is not shared";
  EXPECT_EQ(shareSuccessCalls, 0);

  // A preview object without an image: hidden, whether or not the file is there.
  DataDirectory::SetOverride(temp.Path() / "data");
  // Removed at once and not at the end of a step, because the next shot starts before the engine
  // steps again.
  engine.DestroyImmediate(preview->GetComponent<Image>());
  panel->SetActive(true);
  preview->SetActive(true);
  shot->TakeAShot();
  engine.StepSeconds(1);
  // The file was written this time. Only the preview lacks a place to be shown, so its objects are
  // hidden and the share still goes out.
  EXPECT_TRUE(std::filesystem::exists(ExpectedFile()));
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(preview->ActiveSelf());
  // The failed shot added nothing, so the single entry is the second shot's.
  ASSERT_EQ(sheet->shares.size(), 1u);
  EXPECT_EQ(sheet->shares.front().file, ExpectedFile().string());
}

}  // namespace
}  // namespace tuvari
