#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/sprite_pictures.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/extension_methods.h"
#include "meta/login_streak.h"
#include "meta/offline_earnings.h"
#include "meta/upgrade_manager.h"
#include "player/enums.h"
#include "player/game_tracker.h"
#include "services/api_manager.h"
#include "player/stats.h"
#include "tests/scenes/layout_inspection.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

// Sessions from launch with the game's own scenes at 540 x 960, reaching each
// screen as a player does and reading where its texts and buttons lie.
class CleanLayoutSessionTest : public SessionTest {
 protected:
  void Start(const std::string& remoteValues = "{}") { ASSERT_TRUE(LaunchHome(remoteValues)); }
  GameObject& Named(const char* name) {
    GameObject* object = engine.FindIncludingInactive(name);
    EXPECT_TRUE(object) << name;
    return *object;
  }
  // The named child (or path below) of the named object.
  GameObject& Part(const char* name, const char* path) {
    Transform* found = Named(name).GetTransform().Find(path);
    EXPECT_TRUE(found) << name << "/" << path;
    return found->GetGameObject();
  }
  // The earn page, its tutorial already seen.
  void OpenEarnPage() {
    UnlockEarnTab();
    Profile()._EarnTut = true;
    ASSERT_TRUE(Click("EarnTab"));
  }
  // The server's user record arriving with the referral link and this many friends.
  static void ReceiveLink(const std::string& link, int friends, const std::string& handle = "@friend") {
    ApiManager::User user;
    user.referral_link = link;
    ReceiveUser(std::move(user), friends, handle);
  }
  void SetLoginStreak(int days) {
    auto stat = std::make_shared<LoginStreakStat>();
    stat->Value = days;
    Profile()._GameTracker->Stats[StatType::LoginStreak] = stat;
  }
};

// The streak egg from the earn page's login-streak row: closed, then open with
// its count done, for a short and the longest count (30 days, the top 40 % bonus).
struct EggCase {
  int days;
  float bonus;
  const char* feathers;
  friend std::ostream& operator<<(std::ostream& out, const EggCase& c) { return out << c.feathers << " feathers"; }
};
class EggScreenLayoutTest : public CleanLayoutSessionTest, public ::testing::WithParamInterface<EggCase> {};

TEST_P(EggScreenLayoutTest, ReadsCleanlyClosedAndOpen) {
  const EggCase& c = GetParam();
  Start();
  SetLoginStreak(c.days);
  Profile()._CurrentFeathersBonus = c.bonus;
  OpenEarnPage();
  ASSERT_TRUE(Click("LoginStreakButton"));
  engine.Step();
  ASSERT_TRUE(Click("StreakClaimButton"));
  engine.Step();
  GameObject& screen = *Ui()._StreakEarning;
  EXPECT_TRUE(ObjectShown("StreakTapHint"));
  EXPECT_EQ(Listed(LayoutFaults(screen)), "") << "closed egg";

  ASSERT_TRUE(Click("StreakEggButton"));
  ASSERT_TRUE(Click("StreakEggButton"));
  ASSERT_TRUE(StepUntil([this] { return ObjectShown("StreakContinueButton"); }, 3));
  EXPECT_NE(Named("StreakFeathersText").GetComponent<Text>()->GetVisibleText().find(c.feathers), std::string::npos);
  EXPECT_FALSE(ObjectShown("StreakTapHint")) << "the hint goes with the egg's button";
  EXPECT_FALSE(ObjectShown("StreakPointsText")) << "nothing counts points";
  EXPECT_TRUE(ObjectShown("StreakCollectHint"));
  EXPECT_EQ(Listed(LayoutFaults(screen)), "") << "open egg";
}

INSTANTIATE_TEST_SUITE_P(Counts, EggScreenLayoutTest,
                         ::testing::Values(EggCase{3, 0, "840"}, EggCase{30, 40, "11,760"}));

// The operators' task rows beside the fixed rows, with a typical and the longest
// title a row holds (three lines), a five-digit reward and the daily gift's
// countdown as this build shows it (from the unset server clock: millions of hours).
TEST_F(CleanLayoutSessionTest, TheEarnPageRowsKeepTheirTitlesClearOfTheRewards) {
  Start(R"({"earn": "{\"earnItems\": [)"
        R"({\"int_id\": 1, \"id\": \"a\", \"title\": \"JOIN PARTNER CHANNEL\", \"url\": \"https://t.example/a\", \"reward_amount\": 300, \"active\": true, \"reward\": \"feathers\"},)"
        R"({\"int_id\": 2, \"id\": \"b\", \"title\": \"WATCH OUR PARTNER'S NEWEST VIDEO TO THE VERY END\", \"url\": \"https://v.example/b\", \"reward_amount\": 25000, \"active\": true, \"icon\": \"yt\", \"reward\": \"gems\"}]}"})");
  OpenEarnPage();
  ASSERT_TRUE(Click("EarnDailyButton"));
  engine.StepSeconds(2);
  ASSERT_TRUE(ObjectShown("DailyTimerText"));
  for (const char* row : {"EarnTask1", "EarnTask2", "EarnDailyButton"}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Listed(LayoutFaults(Named(row))), "");
    const Rect title = ScreenRectOf(Part(row, "Title")), reward = ScreenRectOf(Part(row, "Reward"));
    EXPECT_EQ(SharedArea(title, reward), 0) << "title " << Describe(title) << ", reward " << Describe(reward);
  }
  EXPECT_EQ(LayOut(Part("EarnTask2", "Title")).Lines(), 3);
}

// A reward icon on a row always stands beside its amount; rows that pay nothing
// of their own (the login streak, the wallet) show none.
TEST_F(CleanLayoutSessionTest, EveryRewardIconOnTheEarnPageHasItsAmount) {
  Start();
  OpenEarnPage();
  struct Row {
    const char* name;
    const char* amount;  // empty: no reward shown
  };
  for (const Row& row : {Row{"EarnDailyButton", "+250"}, Row{"EarnShareButton", "+1000"}, Row{"LoginStreakButton", ""},
                         Row{"FollowXButton", "+500"}, Row{"FollowChannel2Button", "+500"}, Row{"WalletButton", ""}}) {
    SCOPED_TRACE(row.name);
    const bool iconShown = Part(row.name, "Reward/RewardSprite").ActiveInHierarchy();
    GameObject& amount = Part(row.name, "Reward/Amount");
    EXPECT_EQ(iconShown, *row.amount != 0);
    if (iconShown) {
      EXPECT_TRUE(amount.ActiveInHierarchy());
      EXPECT_EQ(amount.GetComponent<Text>()->GetText(), row.amount);
    }
  }
}

// A quest round started from the map: the world and level label and the pipes
// label stay clear of the interface's home and helmet buttons, for the first
// level and for the longest world name.
struct QuestCase {
  Enums::Theme world;
  int level;
  const char* levelButton;
  const char* worldText;
  const char* pipesText;
  friend std::ostream& operator<<(std::ostream& out, const QuestCase& c) { return out << c.levelButton; }
};
class QuestRoundLayoutTest : public CleanLayoutSessionTest, public ::testing::WithParamInterface<QuestCase> {
 protected:
  // The quest map at the case's position, its level chosen and played.
  void PlayQuestLevel() {
    const QuestCase& c = GetParam();
    using Quest = GameConstants::QuestMode;
    Quest::worldsCompleted = static_cast<int>(c.world);
    Quest::currentWorld = c.world;
    Quest::currentLevel = static_cast<Quest::WorldLevels>(c.level - 1);
    Quest::currentDifficultyLevel =
        static_cast<Quest::DifficultyLevels>(static_cast<int>(c.world) * 5 + c.level - 1);
    ASSERT_TRUE(Click("QuestMapButton"));
    ASSERT_TRUE(Click(c.levelButton));
    engine.StepSeconds(0.6);
    ASSERT_TRUE(Click("QuestPlayButton"));
    ASSERT_TRUE(ReachScene(std::string(NameOf(c.world))));
    ASSERT_TRUE(StepUntil([this] { return Shown(Ui().HomeButton) && Shown(Ui().helmetButton); }, 1));
  }
};

TEST_P(QuestRoundLayoutTest, TheWorldLabelStaysClearOfTheRoundsButtons) {
  Start();
  PlayQuestLevel();
  EXPECT_EQ(Named("WorldDetail").GetComponent<Text>()->GetText(), GetParam().worldText);
  EXPECT_EQ(Named("LevelPipes").GetComponent<Text>()->GetText(), GetParam().pipesText);
  for (const char* label : {"WorldDetail", "LevelPipes"}) {
    EXPECT_EQ(LayOut(Named(label)).Lines(), 2) << label;
    // White letters over passing clouds read only on the dark plate under them.
    GameObject& plate = Named((std::string(label) + "Plate").c_str());
    EXPECT_TRUE(plate.ActiveInHierarchy()) << label;
    EXPECT_TRUE(Inside(LayOut(Named(label)).ink, ScreenRectOf(plate))) << label;
    EXPECT_LT(plate.GetComponent<Image>()->GetColor().r, 0.2f) << label;
  }
  EXPECT_EQ(Listed(LayoutFaults({&Named("QuestWorldLabel"), Ui().HomeButton.Get(), Ui().helmetButton.Get()})), "");
}

// A helmet put on in the round shows the worn helmet under the helmet
// button, clear of both buttons and of the labels.
TEST_P(QuestRoundLayoutTest, TheWornHelmetBadgeShowsAHelmetUnderTheHelmetButton) {
  Start();
  GameConstants::helmetsCount = 3;
  PlayQuestLevel();
  GameObject& badge = Named("HelmetBadge");
  EXPECT_FALSE(badge.ActiveInHierarchy());
  ASSERT_TRUE(Click("HelmetButton"));
  ASSERT_TRUE(badge.ActiveInHierarchy());
  EXPECT_EQ(badge.GetComponent<Image>()->GetSprite()->name, "helmet");

  const Rect shown = ScreenRectOf(badge), helmetButton = ScreenRectOf(*Ui().helmetButton);
  EXPECT_TRUE(Inside(shown, {0, 0, 540, 960}));
  EXPECT_LT(shown.yMax(), helmetButton.yMin()) << "below the button";
  EXPECT_GE(shown.center().x, helmetButton.xMin());
  EXPECT_LE(shown.center().x, helmetButton.xMax());
  for (GameObject* other : {Ui().HomeButton.Get(), Ui().helmetButton.Get()})
    EXPECT_EQ(SharedArea(shown, ScreenRectOf(*other)), 0) << other->GetName();
  for (const char* label : {"WorldDetail", "LevelPipes"})
    EXPECT_EQ(SharedArea(shown, LayOut(Named(label)).ink), 0) << label;
}

// A classic round shows neither quest label, and no empty plate where they
// stand: not in the round, nor under its rank-up screen.
TEST_F(CleanLayoutSessionTest, AClassicRoundShowsNoQuestLabelNorItsPlate) {
  Start();
  ASSERT_TRUE(PlayClassic());
  ASSERT_TRUE(StepUntil([this] { return Shown(Ui().HomeButton); }, 1));
  const char* parts[] = {"WorldDetail", "LevelPipes", "WorldDetailPlate", "LevelPipesPlate"};
  for (const char* part : parts) EXPECT_FALSE(Named(part).ActiveInHierarchy()) << part;
  EXPECT_EQ(Listed(LayoutFaults(Named("QuestWorldLabel"))), "");

  Die(35);
  ASSERT_TRUE(StepUntil([this] { return Shown(Ui()._RankUpScreen); }, 3));
  for (const char* part : parts) EXPECT_FALSE(Named(part).ActiveInHierarchy()) << part << " under the rank-up screen";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, QuestRoundLayoutTest,
    ::testing::Values(QuestCase{Enums::Theme::OG, 1, "OGLevel1", "OG\nLEVEL 1", "PIPES\nX 10"},
                      QuestCase{Enums::Theme::SteamPunk, 5, "SteamPunkLevel5", "STEAMPUNK\nLEVEL 5", "PIPES\nX 40"}));

// The quest map opened from home scrolls to the current world: that page's
// title and its five levels stand whole in the map's view. After the fifth
// world it scrolls on to the finale page.
struct MapCase {
  Enums::Theme world;
  int worldsCompleted;
  bool worldJustFinished;
  const char* page;
  const char* title;  // the page's title, or its text for the finale
  friend std::ostream& operator<<(std::ostream& out, const MapCase& c) { return out << c.page; }
};
class QuestMapLayoutTest : public CleanLayoutSessionTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(QuestMapLayoutTest, ScrollsTheCurrentWorldWhollyIntoView) {
  const MapCase& c = GetParam();
  Start();
  using Quest = GameConstants::QuestMode;
  Quest::worldsCompleted = c.worldsCompleted;
  Quest::currentWorld = c.world;
  Quest::currentLevel = Quest::WorldLevels::level1;
  Quest::currentDifficultyLevel = static_cast<Quest::DifficultyLevels>(static_cast<int>(c.world) * 5);
  GameConstants::worldComplete = c.worldJustFinished;
  ASSERT_TRUE(Click("QuestMapButton"));
  engine.StepSeconds(3.5);  // the longest scroll, 1 s after a finished world

  const bool finale = c.page == std::string("WorldsFinale");
  GameObject& titleObject = Part(c.page, finale ? "FinaleText" : "WorldName");
  EXPECT_EQ(titleObject.GetComponent<Text>()->GetText(), c.title);
  const Rect view = ScreenRectOf(Named("QuestMapScroll"));
  const Rect title = LayOut(titleObject).ink;
  EXPECT_TRUE(Inside(title, view)) << Describe(title) << " in " << Describe(view);
  EXPECT_EQ(Listed(LayoutFaults(Named(c.page))), "");
  if (finale) return;
  for (int level = 1; level <= 5; ++level) {
    const std::string button = std::string(NameOf(c.world)) + "Level" + std::to_string(level);
    EXPECT_TRUE(Inside(ScreenRectOf(Named(button.c_str())), view)) << button;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, QuestMapLayoutTest,
    ::testing::Values(MapCase{Enums::Theme::OG, 0, false, "OGPage", "WORLD 1: OG"},
                      MapCase{Enums::Theme::Retro, 1, false, "RetroPage", "WORLD 2: RETRO"},
                      MapCase{Enums::Theme::Forest, 2, false, "ForestPage", "WORLD 3: FOREST"},
                      MapCase{Enums::Theme::SteamPunk, 3, false, "SteamPunkPage", "WORLD 4: STEAMPUNK"},
                      MapCase{Enums::Theme::Cactus, 4, false, "CactusPage", "WORLD 5: CACTUS"},
                      MapCase{Enums::Theme::OG, 5, true, "WorldsFinale",
                              "ALL FIVE WORLDS DONE!\nTHE QUEST STARTS AGAIN, HARDER"}));

// The invitation page with the referral link as the server sends it: a typical
// one with underscores, and the longest a messenger start link has (a 64-character
// code), with no tier and with every tier reached.
struct InviteCase {
  const char* link;
  int friends;
  int lines;
  friend std::ostream& operator<<(std::ostream& out, const InviteCase& c) { return out << c.friends << " friends"; }
};
class InvitePageLayoutTest : public CleanLayoutSessionTest, public ::testing::WithParamInterface<InviteCase> {};

TEST_P(InvitePageLayoutTest, TheLinkAndTheTiersReadCleanly) {
  const InviteCase& c = GetParam();
  Start();
  Profile()._InviteTut = true;
  ReceiveLink(c.link, c.friends);
  ASSERT_TRUE(Click("InviteTab"));
  engine.Step();  // the tier list lays its rows out
  const LaidOutText link = LayOut(Named("ReferralLinkText"));
  EXPECT_EQ(link.Lines(), c.lines);
  EXPECT_EQ(Listed(LayoutFaults(Named("InvitePage"))), "");
  for (const char* button : {"InviteShareButton", "InviteCopyButton"})
    EXPECT_EQ(SharedArea(link.ink, ScreenRectOf(Named(button))), 0) << button;
}

INSTANTIATE_TEST_SUITE_P(
    Links, InvitePageLayoutTest,
    ::testing::Values(InviteCase{"https://t.me/tuvari_bird_bot?start=ref_1234567", 0, 1},
                      InviteCase{"https://t.me/TuvariBirdBot/app?startapp="
                                 "Qm9yZWRfQmlyZF9SZWZlcnJhbF9Db2RlXzEyMzQ1Njc4OTBfYWJjZGVmZ2hpams",
                                 120, 2}));

// The friends list with more friends than fit and the longest handles (33
// characters): each row reads cleanly and the rows scroll in a view clear of
// the counter and the back button.
TEST_F(CleanLayoutSessionTest, TheFriendsListScrollsLongHandlesClearOfItsButtons) {
  Start();
  Profile()._InviteTut = true;
  ReceiveLink("https://t.me/TuvariBirdBot?start=r1", 40, "@" + std::string(32, 'W'));
  ASSERT_TRUE(Click("InviteTab"));
  ASSERT_TRUE(Click("FriendsButton"));
  engine.Step();
  EXPECT_EQ(Named("ReferralCounter").GetComponent<Text>()->GetText(), "40");
  const Rect view = ScreenRectOf(Named("ReferralScroll"));
  EXPECT_EQ(SharedArea(view, ScreenRectOf(Named("FriendsCloseButton"))), 0);
  EXPECT_EQ(SharedArea(view, LayOut(Named("ReferralCounter")).ink), 0);
  EXPECT_GT(ScreenRectOf(Named("ReferralList")).height, view.height) << "the list scrolls";
  int rows = 0;
  for (const auto& row : Named("ReferralList").Children()) {
    ++rows;
    EXPECT_EQ(Listed(LayoutFaults(*row)), "") << "row " << rows;
    EXPECT_EQ(LayOut(*row->GetTransform().Find("Name")->GetGameObject().GetComponent<Text>()).Lines(), 2);
  }
  EXPECT_EQ(rows, 40);
}

// The offline-earnings popup (nothing in the game opens it; shown over home as
// it expects) offering each of its three packs: the pack button's label
// "<gem> 300 = 4K<feather>" keeps a visible gap between the amount and the
// feather, and the popup reads cleanly.
TEST_F(CleanLayoutSessionTest, TheOfflinePackLabelKeepsItsFeatherClearOfTheAmount) {
  Start();
  GameObject& popup = *Ui()._OfflineEarnings;
  popup.SetActive(true);
  auto* offline = popup.GetComponent<OfflineEarnings>();
  for (int pack = 0; pack < 3; ++pack) {
    SCOPED_TRACE(pack);
    offline->ii = pack;
    Profile()._OfflineEarningsRV = true;
    popup.SetActive(false);
    popup.SetActive(true);
    engine.Step();
    ASSERT_TRUE(ObjectShown("OfflinePackButton"));
    Text& label = *Named("OfflinePackButton").GetComponentInChildren<Text>();
    const LaidOutText laid = LayOut(label);
    ASSERT_GE(laid.layout.pieces.size(), 2u);
    const PlacedSpan& feather = laid.layout.pieces.back();
    const PlacedSpan& amount = laid.layout.pieces[laid.layout.pieces.size() - 2];
    ASSERT_EQ(feather.kind, TextSpan::Kind::Sprite);
    const Rect box = laid.Sprite(1);
    const PixelImage& picture = SpritePicture(feather.sprite);
    int firstInk = picture.width;
    for (int x = 0; x < picture.width && firstInk == picture.width; ++x)
      for (int y = 0; y < picture.height; ++y)
        if (picture.At(x, y).a > 0.1f) firstInk = x;
    const float featherLeft = box.xMin() + box.width * static_cast<float>(firstInk) / static_cast<float>(picture.width);
    const float amountRight = laid.Place(amount.origin.x + amount.width, 0, 0, 0).xMin();
    EXPECT_GE(featherLeft - amountRight, 0.15f * label.fontSize * laid.scale) << label.GetText();
    EXPECT_EQ(Listed(LayoutFaults(popup)), "");
  }
  // The largest count the popup shows: a day away at the top idle rate (60 a
  // minute) and multiplier (25), plus the largest pack.
  offline->_EarningsText->SetText("X" + ExtensionMethods::FormatScoreThreeDecimal(24 * 60 * 60 * 25 + 4000));
  EXPECT_EQ(Listed(LayoutFaults(popup)), "") << offline->_EarningsText->GetText();
}

// The login-streak panel at a streak of 10 with no egg claimed: the ready egg
// wears a badge that reads as "ready", not as a fault or as the claimed tick,
// and the panel reads cleanly.
TEST_F(CleanLayoutSessionTest, TheReadyEggsBadgeIsNoRedCross) {
  Start();
  SetLoginStreak(10);
  OpenEarnPage();
  ASSERT_TRUE(Click("LoginStreakButton"));
  engine.Step();
  ASSERT_EQ(Named("StreakDays0").GetComponent<Text>()->GetText(), "READY!");
  GameObject& badge = Named("StreakBadge0");
  ASSERT_TRUE(badge.ActiveInHierarchy());
  EXPECT_FALSE(Named("StreakBadge1").ActiveInHierarchy());
  const SpriteRef& sprite = badge.GetComponent<Image>()->GetSprite();
  const SpriteRef& tick = Named("StreakCheck0").GetComponent<Image>()->GetSprite();
  EXPECT_NE(sprite->name, "rekt");
  EXPECT_NE(sprite->name, tick->name);
  EXPECT_NE(sprite->label, "X");
  const bool red = sprite->tint.r > 0.7f && sprite->tint.g < 0.4f;
  EXPECT_FALSE(red) << "a red badge reads as an error";
  EXPECT_EQ(SharedArea(ScreenRectOf(badge), LayOut(Named("StreakDays0")).ink), 0);
  EXPECT_EQ(Listed(LayoutFaults(Named("LoginStreak"))), "");
}

// The mean colour of a picture's opaque pixels.
Color MeanInk(const PixelImage& picture) {
  Color sum{0, 0, 0, 0};
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (const Color c = picture.At(x, y); c.a > 0.5f) sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + 1};
  return sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1} : sum;
}

// The nest's classic view at Gold 3: every family's trophy has its own
// picture, so the lit Bronze, Silver and Gold trophies and the unlit ones all
// look different from each other.
TEST_F(CleanLayoutSessionTest, EachTrophyFamilyInTheNestHasItsOwnLook) {
  Start();
  Profile()._CurrentRank = Enums::Rank::Gold3;
  ASSERT_TRUE(Click("NestTab"));
  ASSERT_TRUE(Click("ClassicToggle"));
  engine.Step();
  std::vector<Color> looks;
  for (int k = 0; k < 6; ++k) {
    Image& trophy = *Part(("Trophy" + std::to_string(k)).c_str(), "Image").GetComponent<Image>();
    EXPECT_EQ(trophy.GetColor().a == 1.0f, k < 3) << "trophy " << k << " lit";
    looks.push_back(MeanInk(SpritePicture(trophy.GetSprite())));
  }
  for (size_t a = 0; a < looks.size(); ++a)
    for (size_t b = a + 1; b < looks.size(); ++b) {
      const float apart = std::fabs(looks[a].r - looks[b].r) + std::fabs(looks[a].g - looks[b].g) +
                          std::fabs(looks[a].b - looks[b].b);
      EXPECT_GT(apart, 0.15f) << "trophies " << a << " and " << b;
    }
  EXPECT_EQ(Listed(LayoutFaults(Named("ClassicView"))), "");
}

// The nest filled with its longest values: the longest world name and
// eight-digit classic counters.
TEST_F(CleanLayoutSessionTest, TheNestHoldsItsLongestValues) {
  Start();
  Profile()._CurrentRank = Enums::Rank::Emerald1;
  Profile()._BestPipeScoreOG = 99999;
  GameConstants::ClassicMode::totalDeathsOG = 9999999;
  GameConstants::ClassicMode::totalPipesPassedOG = 99999999;
  GameConstants::QuestMode::currentWorld = Enums::Theme::SteamPunk;
  GameConstants::QuestMode::currentLevel = GameConstants::QuestMode::WorldLevels::level5;
  ASSERT_TRUE(Click("NestTab"));
  engine.Step();
  EXPECT_EQ(Part("WorldNameRow", "Value").GetComponent<Text>()->GetText(), "SteamPunk");
  EXPECT_EQ(Listed(LayoutFaults(Named("QuestView"))), "");
  ASSERT_TRUE(Click("ClassicToggle"));
  engine.Step();
  EXPECT_EQ(Part("TotalPipes", "Value").GetComponent<Text>()->GetText(), "X99999999");
  EXPECT_EQ(Listed(LayoutFaults(Named("ClassicView"))), "");
}

// The upgrade ladder of a fresh player: the three rows not yet reachable stay
// dimmed to 0.4 as a whole, and still their amounts and "UNLOCK PREVIOUS" read.
TEST_F(CleanLayoutSessionTest, TheLadderDimsItsLockedRowsAndTheirLabelsStillRead) {
  Start();
  ASSERT_TRUE(Click("UpgradeButton"));
  engine.StepSeconds(0.5);
  for (int i = 1; i < UpgradeManager::kPositions; ++i) {
    const std::string section = "Section" + std::to_string(i);
    SCOPED_TRACE(section);
    EXPECT_FLOAT_EQ(Named(section.c_str()).GetComponent<CanvasGroup>()->alpha, 0.4f);
    EXPECT_EQ(Part(section.c_str(), ("UpgradeStep" + std::to_string(i) + "/TextOnly/Text").c_str())
                  .GetComponent<Text>()
                  ->GetText(),
              "UNLOCK PREVIOUS");
  }
  EXPECT_EQ(Listed(LayoutFaults(Named("UpgradeScreen"))), "");
}

}  // namespace
}  // namespace tuvari::test
