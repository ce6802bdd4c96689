/*
 * Checks the egg reward from its feather arithmetic up to the panel a player taps. The first two
 * tests call the payout functions directly. The others show an egg through the interface, tap it,
 * let simulated time pass and then read the screen, the profile and the statistics. The order
 * matters: the first tap cracks the egg, the second opens it and pays, and continue appears once
 * the count has run. Panel, profile and statistics carry over between showings within a test, so
 * the table-driven tests reset what they compare.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_particle_burst.h"
#include "foundation/extension_methods.h"
#include "meta/streak_screen.h"
#include "tests/meta/egg_screens_fixture.h"

namespace tuvari::test {
namespace {

// The feather line before the count has begun. The amount stands after the sprite tag, so a
// finished count differs from this text in its last part.
constexpr const char* kFeathersZero = "<size=125%><sprite=0></size> 0";

// The cases sit on both sides of each step, at 6 and 7, 13 and 14, 29 and 30 days, so a threshold
// moved by one day fails. A streak egg pays 420 times the multiplier, for example 5 x 420 = 2100.
// The rank argument of 29 must not change that.
TEST(StreakEggFeathers, MultiplierByTheDaysAtTheShowing) {
  struct Case {
    int days, multiplier, feathers;
  } cases[] = {{0, 2, 840},    {6, 2, 840},    {7, 5, 2100},   {13, 5, 2100},
               {14, 10, 4200}, {29, 10, 4200}, {30, 20, 8400}, {365, 20, 8400}};
  for (const Case& c : cases) {
    const int multiplier = StreakScreen::StreakMultiplier(c.days);
    EXPECT_EQ(multiplier, c.multiplier) << c.days;
    EXPECT_EQ(StreakScreen::BaseFeathers(EggRewardType::Streak, multiplier, 29), c.feathers) << c.days;
  }
}

TEST(StreakEggFeathers, TrophyEggsByRankAndTheBonusRoundedHalfToEven) {
  // A trophy egg ignores the multiplier of 20 and pays by rank alone: 100 at rank 0 and 1550 at
  // rank 29, which fits 100 + 29 x 50.
  EXPECT_EQ(StreakScreen::BaseFeathers(EggRewardType::Trophy, 20, 0), 100);
  EXPECT_EQ(StreakScreen::BaseFeathers(EggRewardType::Trophy, 20, 29), 1550);
  // The bonus is a percentage, and exact halves go to the even number: 2.5% of 100 is 2.5 and adds
  // 2, while 2.5% of 300 is 7.5 and adds 8. Huge and infinite bonuses must stop at the largest int
  // instead of overflowing in the conversion.
  struct Case {
    int base;
    float bonus;
    int total;
  } cases[] = {{100, 2.5f, 102}, {300, 2.5f, 308}, {840, 0, 840}, {2100, 10, 2310}, {100, 0.5f, 100}, {100, 1.5f, 102},
               {100, 1e30f, 2147483647}, {100, std::numeric_limits<float>::infinity(), 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(StreakScreen::WithBonus(c.base, c.bonus), c.total) << c.base << " " << c.bonus;
}

// The egg screen on the switchboard's streak panel, wired like the scene's.
class StreakScreenTest : public EggScreensTest {
 protected:
  void SetUp() override {
    EggScreensTest::SetUp();
    GameObject* panel = ui->_StreakEarning.Get();
    // The panel's earlier StreakScreen goes first, so that the one wired below is the one the
    // interface drives.
    engine.DestroyImmediate(panel->GetComponent<StreakScreen>());
    engine.Build([&] {
      screen = panel->AddComponent<StreakScreen>();
      audio = panel->AddComponent<AudioSource>();
      screen->_Clips = {AudioClipLibrary::Get("crack"), AudioClipLibrary::Get("egg_open")};
      auto object = [&](const char* name, GameObject* parent = nullptr) {
        return &CreateUiObject(engine, name, parent ? parent : panel);
      };
      // Each entry pairs a field's address with an object name. Only the first names std::pair,
      // because the element type is deduced from it and the braced entries convert to it.
      for (auto [field, name] : {std::pair{&screen->_Glow, "Glow"}, {&screen->_Glow2, "Glow2"}, {&screen->_Open, "Open"},
                                 {&screen->_Flash, "Flash"}, {&screen->_OpenBtn, "OpenBtn"},
                                 {&screen->_Filling, "Filling"}, {&screen->_PointScreen, "PointScreen"},
                                 {&screen->_Awesome, "Awesome"}, {&screen->_Continue, "Continue"},
                                 {&screen->_EggShadow, "EggShadow"}, {&screen->_Smoke, "Smoke"}})
        *field = object(name);
      // These hang under the point screen, so this loop has to follow the one that creates it;
      // before that the parent handle would be empty.
      for (auto [field, name] : {std::pair{&screen->_PointsContinue, "PointsContinue"},
                                 {&screen->_PointsOpenBtn, "PointsOpenBtn"}, {&screen->_PointTitle, "PointTitle"}})
        *field = object(name, screen->_PointScreen.Get());
      screen->_FeathersText = object("FeathersText", screen->_PointScreen.Get())->AddComponent<Text>();
      screen->_PointsText = object("PointsText", screen->_PointScreen.Get())->AddComponent<Text>();
      GameObject* egg = object("Egg");
      // The second image is a sibling of the egg and not its child, while the cracks are children
      // of the egg and disappear with it.
      screen->_EggImage = {egg->AddComponent<Image>(), object("EggCopy")->AddComponent<Image>()};
      screen->_Cracks = {object("Crack0", egg), object("Crack1", egg)};
      screen->_CoinExplode = object("Coins")->AddComponent<UiParticleBurst>();
      screen->_StarExplode = object("Stars")->AddComponent<UiParticleBurst>();
      screen->_FeatherExplode = object("Feathers")->AddComponent<UiParticleBurst>();
      // With playing on enable switched off, IsPlaying() tells whether the screen itself started a
      // burst.
      for (UiParticleBurst* burst : {screen->_CoinExplode.Get(), screen->_StarExplode.Get(), screen->_FeatherExplode.Get()})
        burst->playOnEnable = false;
      // The title starts hidden, so finding it shown after the count proves that the screen turned
      // it on.
      screen->_PointTitle->SetActive(false);
    });
    ui->_Navigation->SetActive(true);
    ui->_Currencies->SetActive(true);
    // A balance other than zero tells a payment that is added from one that is assigned: 1000 +
    // 2100 = 3100.
    Profile()._Feathers = 1000;
  }
  void ShowEgg(EggRewardType type) { ui->EggEarnings(type); }
  // Reads the object's own flag and not that of its parents. An empty handle also counts as off,
  // so EXPECT_FALSE(On(...)) cannot tell a hidden object from an unwired one.
  static bool On(const Handle<GameObject>& object) { return object && object->ActiveSelf(); }
  bool EggShown() const { return screen->_EggImage[0]->GetGameObject().ActiveSelf(); }
  // Two calls are needed: the first cracks the egg, the second opens it and pays.
  void OpenEgg() {
    screen->Open();
    screen->Open();
  }
  int Stat(StatType type) { return Tracker().GetStatValue(type); }

  StreakScreen* screen = nullptr;
  AudioSource* audio = nullptr;
};

TEST_F(StreakScreenTest, AShowingClosesTheEggAndHidesTheBars) {
  SetStreakDays(10);
  ShowEgg(EggRewardType::Streak);
  // The field named streak holds the multiplier, 5 for a streak of 10 days, and not the number of
  // days.
  EXPECT_EQ(screen->streak, 5);
  EXPECT_FALSE(On(ui->_Navigation));
  EXPECT_FALSE(On(ui->_Currencies));
  EXPECT_EQ(screen->_FeathersText->GetText(), kFeathersZero);
  EXPECT_EQ(screen->_PointsText->GetText(), "<sprite=4> 0");
  for (const Handle<GameObject>* on : {&screen->_Glow, &screen->_Open, &screen->_OpenBtn, &screen->_Filling,
                                       &screen->_EggShadow})
    EXPECT_TRUE(On(*on));
  for (const Handle<GameObject>* off : {&screen->_Glow2, &screen->_Flash, &screen->_Smoke, &screen->_Awesome,
                                        &screen->_Continue, &screen->_PointScreen, &screen->_Cracks[0],
                                        &screen->_Cracks[1]})
    EXPECT_FALSE(On(*off));
  EXPECT_TRUE(EggShown());
  EXPECT_EQ(screen->crackIndex, 0);
  const auto config = AuthoredEggRewardsConfig();
  const auto& eggs = config->_eggSprites;
  for (const Handle<Image>& image : screen->_EggImage) {
    // The sprite has to exist before its name is read below. The test then asks only that the name
    // is among the configured eggs, so it does not depend on which one was picked.
    ASSERT_TRUE(image->GetSprite());
    EXPECT_TRUE(std::any_of(eggs.begin(), eggs.end(), [&](const SpriteRef& s) { return s->name == image->GetSprite()->name; }));
  }
}

TEST_F(StreakScreenTest, TwoTapsCrackAndOpenTheEggAndPayOnce) {
  SetStreakDays(10);  // the day-3 egg claimed at a streak of 10 pays by the streak: x5
  ShowEgg(EggRewardType::Streak);
  screen->Open();
  EXPECT_TRUE(On(screen->_Cracks[0]) && On(screen->_Cracks[1]));
  EXPECT_EQ(screen->_CoinExplode->count, 10);
  EXPECT_EQ(screen->_StarExplode->count, 20);
  EXPECT_TRUE(screen->_CoinExplode->IsPlaying());
  // The star burst already has its count of 20 after the first tap but is not yet playing.
  EXPECT_FALSE(screen->_StarExplode->IsPlaying());
  EXPECT_EQ(Profile()._Feathers, 1000) << "the first tap only cracks";
  EXPECT_TRUE(EggShown());

  screen->Open();
  EXPECT_EQ(screen->_CoinExplode->count, 30);
  EXPECT_EQ(screen->_FeatherExplode->count, 30);
  // Ten days give x5, so 5 x 420 = 2100. The profile is paid in the tap itself, before the visible
  // count starts.
  EXPECT_EQ(screen->totalFeathers, 2100);
  EXPECT_EQ(Profile()._Feathers, 3100);
  EXPECT_FALSE(EggShown());
  EXPECT_TRUE(On(screen->_PointScreen) && On(screen->_Glow2) && On(screen->_Smoke) && On(screen->_Flash));
  EXPECT_FALSE(On(screen->_Glow) || On(screen->_OpenBtn) || On(screen->_EggShadow) || On(screen->_Filling));
  EXPECT_FALSE(On(screen->_PointsContinue)) << "continue waits for the count";

  screen->Open();  // the egg is open: a third tap does nothing
  EXPECT_EQ(Profile()._Feathers, 3100);
  EXPECT_EQ(screen->crackIndex, 2);

  // Continue is still hidden after 1 s and shown after 2.1 s, so the count must end between the
  // two.
  engine.StepSeconds(1);
  EXPECT_FALSE(On(screen->_PointsContinue));
  engine.StepSeconds(1.1);
  EXPECT_EQ(screen->_FeathersText->GetText(), "<size=125%><sprite=0></size> 2,100");
  EXPECT_TRUE(On(screen->_PointsContinue) && On(screen->_PointsOpenBtn) && On(screen->_PointTitle));
  EXPECT_EQ(ui->_FeatherText->GetText(), ExtensionMethods::FormatScore(3100)) << "the currency bar counted to the new balance";
  EXPECT_EQ(Stat(StatType::TotalEggs), 1);
  EXPECT_FALSE(StoredProfileMember("_Feathers")) << "the egg screen does not save";
}

TEST_F(StreakScreenTest, ContinueClosesAStreakEggOnceAndGivesTheBarsBack) {
  SetStreakDays(3);
  ShowEgg(EggRewardType::Streak);
  OpenEgg();
  engine.StepSeconds(2.1);
  screen->CollectPoints();
  EXPECT_FALSE(ui->_StreakEarning->ActiveSelf());
  EXPECT_FALSE(On(screen->_PointScreen));
  EXPECT_TRUE(On(ui->_Navigation));
  EXPECT_TRUE(On(ui->_Currencies));
  EXPECT_TRUE(screen->collectPoints);
  // The first continue turned the bar on. Switching it off by hand makes a repeated run visible,
  // since that would turn it on again.
  ui->_Navigation->SetActive(false);
  screen->CollectPoints();  // a second continue does nothing
  EXPECT_FALSE(On(ui->_Navigation));
  // Three days give x2, so 1000 + 840 = 1840, paid once.
  EXPECT_EQ(Profile()._Feathers, 1840);
}

TEST_F(StreakScreenTest, TheNextShowingStartsClosedAgainAndPaysAgain) {
  SetStreakDays(30);
  ShowEgg(EggRewardType::Streak);
  OpenEgg();
  engine.StepSeconds(2.1);
  screen->CollectPoints();
  ShowEgg(EggRewardType::Streak);
  // The showing itself has to reset the tap count and the collected flag; otherwise the new egg
  // would ignore its taps and its continue button.
  EXPECT_EQ(screen->crackIndex, 0);
  EXPECT_FALSE(screen->collectPoints);
  EXPECT_FALSE(On(screen->_PointsContinue));
  EXPECT_TRUE(EggShown());
  OpenEgg();
  EXPECT_EQ(Profile()._Feathers, 1000 + 2 * 8400);
}

TEST_F(StreakScreenTest, ATrophyEggPaysByRankWithTheBonus) {
  struct Case {
    Enums::Rank rank;
    float bonus;
    int feathers;
  } cases[] = {{Enums::Rank::Bronze5, 0, 100}, {Enums::Rank::Hacker1, 0, 1550}, {Enums::Rank::Hacker1, 10, 1705}};
  // No case presses continue, so the panel is closed by hand before the next showing. The balance
  // restarts at zero and therefore equals the payment. With a 10% bonus, 1550 + 155 = 1705.
  for (const Case& c : cases) {
    Profile()._CurrentRank = c.rank;
    Profile()._CurrentFeathersBonus = c.bonus;
    Profile()._Feathers = 0;
    ui->_StreakEarning->SetActive(false);
    ShowEgg(EggRewardType::Trophy);
    OpenEgg();
    EXPECT_EQ(screen->totalFeathers, c.feathers) << NameOf(c.rank);
    EXPECT_EQ(Profile()._Feathers, c.feathers) << NameOf(c.rank);
  }
}

TEST_F(StreakScreenTest, ATrophyEggAfterARankJumpHandsOverToTheRankUpScreen) {
  // Both flags are global state that outlives the screen. Continue has to clear them as it hands
  // over, or a later trophy egg would open the rank-up screen again.
  GameConstants::ClassicMode::rankJumped = true;
  GameConstants::ClassicMode::tierJumped = true;
  ShowEgg(EggRewardType::Trophy);
  OpenEgg();
  engine.StepSeconds(2.1);
  screen->CollectPoints();
  EXPECT_FALSE(GameConstants::ClassicMode::rankJumped);
  EXPECT_FALSE(GameConstants::ClassicMode::tierJumped);
  EXPECT_TRUE(ui->_RankUpScreen->ActiveSelf());
  EXPECT_FALSE(ui->_StreakEarning->ActiveSelf());
}

TEST_F(StreakScreenTest, AnOpenedEggCountsTheUpgradeTaskOfTheIdleUpgrade) {
  // The last two rows are near misses: {2, 0} shares its position with a task step and {1, 1}
  // shares its level with one. Level and position must both match before a task is counted.
  struct Case {
    int level, position;
    StatType task;  // TotalEggs: no upgrade task
  } cases[] = {{1, 0, StatType::EggsUpgradeTask},   {3, 2, StatType::Open7EggsCoins},
               {4, 1, StatType::Open10EggsFeathers}, {6, 0, StatType::Open10EggsGuitar},
               {2, 0, StatType::TotalEggs},          {1, 1, StatType::TotalEggs}};
  const StatType tasks[] = {StatType::EggsUpgradeTask, StatType::Open7EggsCoins, StatType::Open10EggsFeathers,
                            StatType::Open10EggsGuitar};
  for (const Case& c : cases) {
    // A new tracker for each case makes the expected counts exactly 0 or 1, with nothing left from
    // the egg before.
    Profile()._GameTracker = std::make_shared<GameTracker>();
    Profile()._IdleUpgradeLevel = c.level;
    Profile()._IdleUpgradePos = c.position;
    ui->_StreakEarning->SetActive(false);
    ShowEgg(EggRewardType::Streak);
    OpenEgg();
    engine.StepFrames(3);  // the increments run on the task queue
    EXPECT_EQ(Stat(StatType::TotalEggs), 1) << c.level << "," << c.position;
    for (StatType task : tasks) EXPECT_EQ(Stat(task), task == c.task ? 1 : 0) << c.level << "," << c.position;
  }
}

}  // namespace
}  // namespace tuvari::test
