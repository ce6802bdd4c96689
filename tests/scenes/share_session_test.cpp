/*
 * Plays the nest's two ways of sharing, a screenshot and a menu of ready-made cards, by clicking
 * through a launched session. The fixture installs a recording share sheet and keeps a pointer to
 * it, so a test can compare what was sent with the screen, the helmet count and the stored
 * preferences. Start comes first in each test: it launches, sets the best score of 37 that the
 * expected texts carry, and opens the nest tab. Engine steps then take a capture from the hidden
 * controls through the preview to the sheet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/offscreen_capture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/preference_keys.h"
#include "services/recording_share_sheet.h"
#include "services/share_texts.h"
#include "tests/scenes/layout_inspection.h"
#include "tests/scenes/session_fixture.h"
#include "tests/support/file_size_limit.h"

namespace tuvari::test {
namespace {

constexpr const char* kStoreLink = "https://store.example.com/tuvari-bird";

// Sessions from launch through the nest's share area, with a share sheet the test can read.
class ShareSessionTest : public SessionTest {
 protected:
  // The pointer is taken before the move, because the unique_ptr is empty afterwards. The store
  // link is in the settings before Start launches the session, and each recorded share is compared
  // with it.
  ShareSessionTest() {
    Settings settings = Settings::Current();
    settings.storePageUrl = kStoreLink;
    Settings::Install(settings);
    auto recording = std::make_unique<RecordingShareSheet>();
    sheet = recording.get();
    ShareSheet::Install(std::move(recording));
  }
  // A new, empty recorder takes the place of this test's one, so the shares counted here are not
  // in the list a later test sees.
  ~ShareSessionTest() override { ShareSheet::Install(std::make_unique<RecordingShareSheet>()); }
  // Writes the score straight into the profile, without playing a round. An ASSERT in a helper
  // ends the helper, not the test that called it.
  void Start() {
    ASSERT_TRUE(LaunchHome());
    App::m_PlayerProfile->_BestPipeScoreOG = 37;
    ASSERT_TRUE(Click("NestTab"));
  }
  // A key that was never stored reads as 0, so a check proves a write only with a value other than
  // 0.
  static int StoredInt(std::string_view key) { return PlayerPrefs::GetInt(PreferenceKeys::Prefixed(key), 0); }
  // Null counts as inactive: a false result alone does not show that the object exists, which is
  // why the hints are also checked while active.
  static bool ActiveSelf(GameObject* object) { return object && object->ActiveSelf(); }

  // The files of the data folder whose names start with "Screenshot", temporaries included.
  std::vector<std::filesystem::path> ScreenshotFiles() const {
    std::vector<std::filesystem::path> files;
    // The iterator gives the entries in no fixed order; that does not matter to callers who expect
    // no file or exactly one.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
      if (entry.path().filename().string().starts_with("Screenshot")) files.push_back(entry.path());
    return files;
  }
  // The path the last capture announced.
  static std::string AnnouncedPath() {
    // The loop runs through the whole history, so the last match wins, and the result is empty
    // when no capture was announced. The prefix has to match the logged line exactly, since its 22
    // characters are cut off to leave the path.
    const std::string prefix = "Saving screenshot at: ";
    std::string path;
    for (const LogMessage& line : Log::History())
      if (line.message.starts_with(prefix)) path = line.message.substr(prefix.size());
    return path;
  }

  // Not owned: the object belongs to the installed ShareSheet and may be used until another one is
  // installed.
  RecordingShareSheet* sheet = nullptr;
};

TEST_F(ShareSessionTest, ANestScreenshotIsPreviewedSharedAndPaysTheFirstShareRewardOnce) {
  Start();
  // Taken before the share, so that the reward is checked as a difference of 2 whatever count the
  // session starts with.
  const int helmets = GameConstants::helmetsCount;
  EXPECT_TRUE(ActiveSelf(engine.FindIncludingInactive("ShareHintFirst")));
  ASSERT_TRUE(Click("NestShareButton"));
  EXPECT_FALSE(Shown(Ui()._Navigation)) << "the tab bar is kept out of the capture";
  EXPECT_FALSE(ObjectShown("NestShareArea"));
  EXPECT_TRUE(Logged("Saving screenshot at: " + DataFolder().string()));

  engine.Step();
  std::filesystem::path file;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
    if (entry.path().filename().string().rfind("Screenshot", 0) == 0) file = entry.path();
  // The path stays empty when nothing matched; the test ends here because the image read below
  // needs a real file.
  ASSERT_FALSE(file.empty()) << "the capture is written into the data folder";
  EXPECT_EQ(file.extension(), ".png");
  const PixelImage written = ReadImage(file.string());
  EXPECT_EQ(written.width, 540);
  EXPECT_EQ(written.height, 960);
  EXPECT_TRUE(ObjectShown("ScreenshotFlash"));

  // These waits sample the sequence in between its changes: after 0.3 seconds the flash is over
  // and the preview is up with nothing shared yet, and after 0.5 more and one step the share is
  // recorded.
  engine.StepSeconds(0.3);
  EXPECT_FALSE(ObjectShown("ScreenshotFlash"));
  EXPECT_TRUE(Shown(Ui()._Navigation)) << "back once the capture is done";
  EXPECT_TRUE(ObjectShown("NestShareButton"));
  ASSERT_TRUE(ObjectShown("ScreenshotPreview") && ObjectShown("ScreenshotImage"));
  const SpriteRef& shown = engine.Find("ScreenshotImage")->GetComponent<Image>()->GetSprite();
  ASSERT_TRUE(shown && shown->image);
  EXPECT_EQ(shown->image->width, 540) << "the preview shows the capture";
  EXPECT_TRUE(sheet->shares.empty());
  EXPECT_FALSE(Shown(Ui().shareRewardPanel));

  engine.StepSeconds(0.5);
  engine.Step();  // the sheet answers at the next turn
  ASSERT_EQ(sheet->shares.size(), 1u);
  EXPECT_EQ(sheet->shares[0].subject, "Checkout my Nest");
  EXPECT_EQ(sheet->shares[0].text, ShareTexts::NestText(37));
  // The line above compares with the same function that builds nest texts, so this one checks
  // independently that the score is in the message.
  EXPECT_NE(sheet->shares[0].text.find("37"), std::string::npos);
  EXPECT_EQ(sheet->shares[0].link, kStoreLink);
  EXPECT_EQ(sheet->shares[0].file, file.string());
  EXPECT_TRUE(Shown(Ui().shareRewardPanel));
  EXPECT_EQ(GameConstants::helmetsCount, helmets + 2);
  // Checked in the preferences as well as in memory, since only the stored count and flag outlast
  // the session.
  EXPECT_EQ(StoredInt(PreferenceKeys::helmetsCount), helmets + 2);
  EXPECT_EQ(StoredInt(PreferenceKeys::firstShareDone), 1);
  EXPECT_TRUE(ActiveSelf(engine.FindIncludingInactive("ShareHintDone"))) << "the home hint has turned over";
  EXPECT_FALSE(ActiveSelf(engine.FindIncludingInactive("ShareHintFirst")));

  ASSERT_TRUE(Click("ShareRewardCloseButton"));
  ASSERT_TRUE(Click("ScreenshotCloseButton"));
  EXPECT_FALSE(ObjectShown("ScreenshotPreview"));
  EXPECT_TRUE(Shown(Ui()._Navigation));
  EXPECT_TRUE(ObjectShown("NestScreen"));

  ASSERT_TRUE(Click("NestShareButton"));
  // One second covers the whole way from click to recorded share, which took 0.3 and 0.5 seconds
  // and a few steps above.
  engine.StepSeconds(1);
  ASSERT_EQ(sheet->shares.size(), 2u);
  // The panel of the first share was closed above, so if it were shown here the second share would
  // have raised it.
  EXPECT_FALSE(Shown(Ui().shareRewardPanel)) << "a second share pays nothing";
  EXPECT_EQ(GameConstants::helmetsCount, helmets + 2);
  ASSERT_TRUE(Click("ScreenshotCloseButton"));
  ASSERT_TRUE(Click("HomeTab"));
  EXPECT_TRUE(ObjectShown("ShareHintDone"));
}

// A capture that cannot be written completely leaves no file behind, is
// reported, and is neither previewed nor shared; the next one works again.
TEST_F(ShareSessionTest, AScreenshotThatCannotBeWrittenLeavesNoFileAndIsNotShared) {
  Start();
  const int helmets = GameConstants::helmetsCount;
  {
    // The limit holds for this block only; the second capture below needs it lifted to be written
    // in full.
    const testing::FileSizeLimit limit(4096);  // far below a screen's PNG
    ASSERT_TRUE(Click("NestShareButton"));
    // Longer than a good capture needs to reach the sheet, so an empty list below means that the
    // share was dropped and not that it is late.
    engine.StepSeconds(1.5);
  }
  const std::string path = AnnouncedPath();
  ASSERT_FALSE(path.empty());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(ScreenshotFiles().empty()) << "nothing partial is left: " << ScreenshotFiles().front();
  EXPECT_TRUE(Logged(path + " does not exists"));
  // The system's wording for the error EFBIG, which a write past the process's file size limit
  // gives.
  EXPECT_TRUE(Logged("File too large")) << "the cause of the failed write is logged";
  EXPECT_FALSE(ObjectShown("ScreenshotPreview"));
  EXPECT_TRUE(sheet->shares.empty()) << "a broken screenshot is not shared";
  EXPECT_FALSE(Shown(Ui().shareRewardPanel));
  EXPECT_EQ(GameConstants::helmetsCount, helmets);
  EXPECT_TRUE(Shown(Ui()._Navigation)) << "the screen is back after the failed capture";
  EXPECT_TRUE(ObjectShown("NestShareButton"));

  ASSERT_TRUE(Click("NestShareButton"));
  engine.StepSeconds(1.5);
  // Exactly one file also shows that the failed attempt left nothing beside the good one.
  ASSERT_EQ(ScreenshotFiles().size(), 1u);
  EXPECT_GT(ReadImage(ScreenshotFiles().front().string()).width, 0);
  ASSERT_EQ(sheet->shares.size(), 1u);
  EXPECT_EQ(sheet->shares[0].file, ScreenshotFiles().front().string());
  EXPECT_TRUE(ObjectShown("ScreenshotPreview"));
}

TEST_F(ShareSessionTest, TheShareMenuSendsEachCardWithItsPictureAndPaysTheFirstShare) {
  Start();
  const int helmets = GameConstants::helmetsCount;
  ASSERT_TRUE(Click("NestShareMenuButton"));
  ASSERT_TRUE(ObjectShown("ShareMenu"));
  EXPECT_EQ(engine.Find("ShareCard0")->GetTransform().Find("Text")->GetGameObject().GetComponent<Text>()->GetText(),
            ShareTexts::CardText(0, 37));
  struct CardCase {
    const char* button;
    const char* subject;
  };
  // The order matters: the index of a case is also the card number passed to CardText, so a new
  // case belongs at its card's place.
  const CardCase cases[] = {{"ShareCardIconButton", "Icon"},
                            {"ShareCardSplashButton", "Splash"},
                            {"ShareCardClassicButton", "Classic"},
                            {"ShareCardQuestButton", "Quest"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(Click(cases[i].button));
    engine.Step();
    // Ends the test if the click sent nothing, before back() would return the previous card's
    // share or, for the first card, read an empty list.
    ASSERT_EQ(sheet->shares.size(), i + 1);
    const ShareContent& sent = sheet->shares.back();
    EXPECT_EQ(sent.subject, cases[i].subject);
    EXPECT_EQ(sent.text, ShareTexts::CardText(static_cast<int>(i), 37));
    EXPECT_EQ(sent.link, kStoreLink);
    // The cards share one file name and carry their picture in memory, unlike a screenshot, which
    // is sent by its path on disk.
    EXPECT_EQ(sent.file, "Image.png");
    EXPECT_TRUE(sent.picture && sent.picture->width > 0);
  }
  // The panel is not closed between the cards, so seeing it does not tell how often it paid. The
  // count does: 2 helmets, where four rewards would give 8.
  EXPECT_TRUE(Shown(Ui().shareRewardPanel));
  EXPECT_EQ(GameConstants::helmetsCount, helmets + 2) << "four shares, one reward";
  ASSERT_TRUE(Click("ShareMenuCloseButton"));
  EXPECT_FALSE(ObjectShown("ShareMenu"));
  EXPECT_TRUE(ObjectShown("NestShareButton"));
}

// Taps by a finger just inside the two buttons' facing ends: each reaches its
// own button, whichever edge of the nest's share area it lands on.
TEST_F(ShareSessionTest, ATapNearTheEndOfEitherShareButtonReachesThatButton) {
  Start();
  const Rect share = ScreenRectOf(*engine.Find("NestShareButton"));
  const Rect menu = ScreenRectOf(*engine.Find("NestShareMenuButton"));
  // The buttons may touch but not overlap; otherwise a point near the ends could belong to both
  // and the taps below would prove nothing.
  EXPECT_LE(share.xMax(), menu.xMin()) << Describe(share) << " and " << Describe(menu);
  // Two pixels inside the edge: with a right edge at 260 the tap lands at x 258. It goes by
  // position, not by object name, so whatever lies on top there takes it.
  TapAt({share.xMax() - 2, share.center().y});
  engine.Step();
  EXPECT_FALSE(ObjectShown("ShareMenu")) << "a tap on SHARE's end takes the screenshot";
  EXPECT_TRUE(Logged("Saving screenshot at: "));
  // Enough for the preview, which is up after 0.3 seconds in the first test; closing it brings
  // back the nest for the second tap.
  engine.StepSeconds(0.5);
  ASSERT_TRUE(Click("ScreenshotCloseButton"));

  TapAt({menu.xMin() + 2, menu.center().y});
  engine.Step();
  EXPECT_TRUE(ObjectShown("ShareMenu"));
}

}  // namespace
}  // namespace tuvari::test
