/*
 * Tests the nest window, whose two toggles switch between a quest view and a classic view,
 * together with what those views print from the profile and the game constants. The fixture wires
 * a hidden window by hand: a toggle reports to the controller, the controller restyles the tab
 * labels, and the window shows the matching view. Tab tests go through the whole chain and count
 * click sounds, while content tests change the global state and call a view's Initialize directly.
 * That state has to be set first, since the texts are filled in during the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "foundation/toggle_controller.h"
#include "foundation/widget_hooks.h"
#include "meta/classic_game_view.h"
#include "meta/configurable_root.h"
#include "meta/nest_window.h"
#include "meta/quest_game_view.h"
#include "meta/ui_click.h"
#include "tests/meta/screen_fixture.h"

namespace tuvari::test {
namespace {

using Quest = GameConstants::QuestMode;
using Classic = GameConstants::ClassicMode;

// White at about 29% opacity, the tint expected on trophies above the player's family.
constexpr Color kLocked{1, 1, 1, 0.29411766f};
constexpr Color kSelectedLabel{1, 0.9f, 0.2f};
constexpr Color kDefaultLabel{0.3f, 0.3f, 0.3f};

// Red rises from 0.1 for family 0 to 0.6 for family 5, so a wrong family shows up as a wrong
// colour.
Color FamilyColor(int k) { return {0.1f * static_cast<float>(k + 1), 0.5f, 0.5f}; }

// The nest window (hidden) with its two tab toggles, a quest and a classic
// view, and a rank configuration of six families with their own colours.
class NestWindowTest : public ScreenTest {
 protected:
  // SetUp puts a click function into the global widget hooks, so it is taken out again for the
  // tests that follow.
  ~NestWindowTest() override { WidgetHooks::Reset(); }
  void SetUp() override {
    WidgetHooks::playButtonClip = PlayUiClick;  // as the start-up scene installs it
    engine.Build([&] {
      BuildBase();
      auto* configs = context->GetGameObject().AddComponent<ConfigurableRoot>();
      auto ranks = std::make_shared<PlayerRankConfig>();
      // Each family owns one bit, from 1 for k = 0 to 32 for k = 5. Sprites alternate, with star
      // for even k and trophy for odd k, and the tests compute the expected sprite by the same
      // rule.
      for (int k = 0; k < 6; ++k)
        ranks->_playerRankData.push_back({static_cast<Enums::RankFlags>(1 << k), FamilyColor(k),
                                          SpriteLibrary::Get(k % 2 ? "trophy" : "star"), SpriteRef()});
      configs->_playerRankConfig = ranks;
      context->_configurableRoot = configs;
      BuildWindow();
    });
  }
  void BuildWindow() {
    GameObject& object = CreateUiObject(engine, "Nest", canvas);
    // Switched off before the window component is added, so that a test's first Show is also the
    // first time the window is shown.
    object.SetActive(false);
    window = object.AddComponent<NestWindow>();
    GameObject& tabs = CreateUiObject(engine, "Tabs", &object);
    auto* group = tabs.AddComponent<ToggleGroup>();
    toggles = tabs.AddComponent<ToggleController>();
    toggles->_toggleGroup = group;
    toggles->defaultMaterial = std::make_shared<Material>("Default");
    toggles->selectedMaterial = std::make_shared<Material>("Selected");
    toggles->defaultColor = kDefaultLabel;
    toggles->selectedColor = kSelectedLabel;
    for (int i = 0; i < 2; ++i) {
      GameObject& t = CreateUiObject(engine, "Toggle" + std::to_string(i), &tabs);
      auto* toggle = t.AddComponent<Toggle>();
      toggle->SetGroup(group);
      Label("Label", &t);
      // The listener ignores the new value it is handed and passes the toggle itself, so the
      // controller has to read the state from there. It is called for a toggle going off as well
      // as for one going on.
      Handle<Toggle> self(toggle);
      toggle->onValueChanged.AddListener([this, self](bool) { toggles->OnToggleAction(*self); });
      tab[i] = toggle;
    }
    quest = CreateUiObject(engine, "QuestView", &object).AddComponent<QuestGameView>();
    // Walks over the addresses of the four row members, so that the assignment at the end of the
    // loop fills the view's own handles.
    for (auto* row : {&quest->_worldNameView, &quest->_totalPipesView, &quest->_worldLevelView, &quest->_worldNumberView}) {
      GameObject& r = CreateUiObject(engine, "Row", &quest->GetGameObject());
      auto* data = r.AddComponent<QuestDataView>();
      data->_desctiption = &Label("Description", &r);
      data->_value = &Label("Value", &r);
      *row = data;
    }
    classic = CreateUiObject(engine, "ClassicView", &object).AddComponent<ClassicGameView>();
    GameObject& c = classic->GetGameObject();
    classic->_currentRankImage = CreateUiObject(engine, "RankImage", &c).AddComponent<Image>();
    classic->_currentRankText = &Label("RankText", &c);
    classic->_currentTierText = &Label("TierText", &c);
    classic->_bestScoreText = &Label("Best", &c);
    classic->_totalDeathsText = &Label("Deaths", &c);
    classic->_totalPipesText = &Label("Pipes", &c);
    for (int k = 0; k < 6; ++k) {
      GameObject& holder = CreateUiObject(engine, "Trophy" + std::to_string(k), &c);
      Image* image = CreateUiObject(engine, "Image", &holder).AddComponent<Image>();
      // The holder and the image are separate objects because the view scales the holder and tints
      // the image.
      classic->_trophies.push_back({image, &holder, static_cast<Enums::RankFlags>(1 << k)});
    }
    window->_toggleController = toggles;
    // Listed in the order of the toggles: quest belongs to tab 0, classic to tab 1.
    window->_wrappers = {{quest, TGameMode::Quest}, {classic, TGameMode::Classic}};
  }
  // The step gives the window a frame to make its first selection before a test looks at it.
  void Show() {
    window->GetGameObject().SetActive(true);
    engine.Step();
  }
  void Hide() { window->GetGameObject().SetActive(false); }
  bool QuestShown() { return quest->GetGameObject().ActiveSelf(); }
  bool ClassicShown() { return classic->GetGameObject().ActiveSelf(); }
  Text& TabLabel(int i) { return *tab[i]->GetGameObject().GetComponentInChildren<Text>(true); }
  // Joins both labels of a row, for example "WORLD LEVEL=4/5", so that one comparison covers the
  // caption and the value.
  std::string Row(const Handle<QuestDataView>& row) {
    return row->_desctiption->GetText() + "=" + row->_value->GetText();
  }

  NestWindow* window = nullptr;
  ToggleController* toggles = nullptr;
  std::array<Toggle*, 2> tab{};
  QuestGameView* quest = nullptr;
  ClassicGameView* classic = nullptr;
};

TEST_F(NestWindowTest, TheFirstShowingOpensTheQuestViewAndTheSecondToggleTheClassicOne) {
  Show();
  EXPECT_TRUE(QuestShown());
  EXPECT_FALSE(ClassicShown());
  EXPECT_TRUE(tab[0]->GetIsOn());
  EXPECT_EQ(TabLabel(0).GetSharedMaterial(), toggles->selectedMaterial);
  EXPECT_EQ(TabLabel(0).GetColor(), kSelectedLabel);
  EXPECT_EQ(Clicks(), 0) << "the first selection makes no sound";

  // The group switches tab 0 off as tab 1 goes on, so one tap sends two notifications. They must
  // add up to a single click sound.
  tab[1]->SetIsOn(true);
  EXPECT_FALSE(QuestShown());
  EXPECT_TRUE(ClassicShown());
  EXPECT_EQ(window->_lastSelectedGameMode, TGameMode::Classic);
  EXPECT_EQ(toggles->_lastToggle.Get(), tab[1]);
  EXPECT_EQ(TabLabel(1).GetSharedMaterial(), toggles->selectedMaterial);
  EXPECT_EQ(TabLabel(0).GetSharedMaterial(), toggles->defaultMaterial);
  EXPECT_EQ(TabLabel(0).GetColor(), kDefaultLabel);
  EXPECT_EQ(Clicks(), 1) << "the toggle going off and the one going on are one tap";

  // Puts a frame between the two taps, so that the second is not taken for part of the first.
  engine.Step();
  tab[0]->SetIsOn(true);
  EXPECT_TRUE(QuestShown());
  EXPECT_EQ(Clicks(), 2) << "a later tap clicks again";
}

TEST_F(NestWindowTest, SwitchingAToggleOffOnlyClicks) {
  Show();
  // Sets the off state silently and then calls the controller directly, so the one click counted
  // can only come from that call. The view, the last toggle and the label styles have to stay as
  // they were.
  tab[1]->SetIsOnWithoutNotify(false);
  toggles->OnToggleAction(*tab[1]);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(QuestShown());
  EXPECT_EQ(toggles->_lastToggle.Get(), tab[0]);
  EXPECT_NE(TabLabel(1).GetSharedMaterial(), toggles->selectedMaterial);
}

TEST_F(NestWindowTest, EachShowingRefillsBothViewsAndKeepsTheSelectedTab) {
  Show();
  tab[1]->SetIsOn(true);
  Hide();
  // These values change while the window is hidden, so the texts can only be right if showing it
  // reads them again.
  Classic::totalDeathsOG = 17;
  Quest::currentWorld = Enums::Theme::Retro;
  Show();
  EXPECT_TRUE(ClassicShown());
  EXPECT_FALSE(QuestShown());
  EXPECT_EQ(classic->_totalDeathsText->GetText(), "X17");
  EXPECT_EQ(Row(quest->_worldNameView), "WORLD NAME=Retro") << "the hidden view is refilled too";
}

TEST_F(NestWindowTest, TheQuestViewReadsTheQuestPosition) {
  struct Case {
    Enums::Theme world;
    int level;
    std::array<const char*, 4> rows;  // name, pipes, level, number
  };
  // Levels are stored from 0 and shown from 1: level 3 reads 4/5 and level 4 reads 5/5. The world
  // number likewise counts OG as 1 and Cactus as 5.
  const Case cases[] = {
      {Enums::Theme::OG, 0, {"WORLD NAME=OG", "TOTAL PIPES=X10", "WORLD LEVEL=1/5", "WORLD NUMBER=1/5"}},
      {Enums::Theme::Forest, 3, {"WORLD NAME=Forest", "TOTAL PIPES=X35", "WORLD LEVEL=4/5", "WORLD NUMBER=3/5"}},
      {Enums::Theme::Cactus, 4, {"WORLD NAME=Cactus", "TOTAL PIPES=X40", "WORLD LEVEL=5/5", "WORLD NUMBER=5/5"}},
  };
  for (const Case& c : cases) {
    Quest::currentWorld = c.world;
    Quest::currentLevel = static_cast<Quest::WorldLevels>(c.level);
    quest->Initialize();
    EXPECT_EQ(Row(quest->_worldNameView), c.rows[0]);
    EXPECT_EQ(Row(quest->_totalPipesView), c.rows[1]);
    EXPECT_EQ(Row(quest->_worldLevelView), c.rows[2]);
    EXPECT_EQ(Row(quest->_worldNumberView), c.rows[3]);
  }
}

TEST_F(NestWindowTest, TheClassicViewShowsTheStatisticsOfTheProfile) {
  PlayerProfile& profile = *App::m_PlayerProfile;
  profile._BestPipeScoreOG = 93;
  // A rank is split into two labels, so Silver2 gives the family "Silver" and the step "2".
  profile._CurrentRank = Enums::Rank::Silver2;
  Classic::totalPipesPassedOG = 1250;
  Classic::totalDeathsOG = 41;
  classic->Initialize();
  EXPECT_EQ(classic->_bestScoreText->GetText(), "93");
  EXPECT_EQ(classic->_totalPipesText->GetText(), "X1250");
  EXPECT_EQ(classic->_totalDeathsText->GetText(), "X41");
  EXPECT_EQ(classic->_currentRankText->GetText(), "Silver");
  EXPECT_EQ(classic->_currentTierText->GetText(), "2");
}

// The tier here is the position of the rank's family, not the digit in its name: Bronze5 gives 1,
// Gold3 gives 3 and Hacker1 gives 6. For Gold3, trophies 0 to 2 are white, 3 to 5 are faded, and
// only trophy 2 has scale 1 while the rest have 0.65. The rank image takes the colour of family 2.
TEST_F(NestWindowTest, TrophiesUpToTheCurrentTierAreLitAndTheCurrentOneIsFullSize) {
  struct Case {
    Enums::Rank rank;
    int tier;
  };
  for (Case c : {Case{Enums::Rank::Bronze5, 1}, {Enums::Rank::Gold3, 3}, {Enums::Rank::Hacker1, 6}}) {
    SCOPED_TRACE(std::string(NameOf(c.rank)));
    App::m_PlayerProfile->_CurrentRank = c.rank;
    classic->Initialize();
    EXPECT_EQ(classic->_trophyUnlockedTier, c.tier);
    for (int k = 0; k < 6; ++k) {
      const TrophyWrapper& trophy = classic->_trophies[k];
      EXPECT_EQ(trophy.TrophyImage->GetColor(), k < c.tier ? Color::White() : kLocked) << k;
      const float scale = k == c.tier - 1 ? 1.0f : 0.65f;
      EXPECT_EQ(trophy.Parent->GetTransform().GetLocalScale(), (Vector3{scale, scale, scale})) << k;
      EXPECT_EQ(trophy.TrophyImage->GetSprite(), SpriteLibrary::Get(k % 2 ? "trophy" : "star")) << k;
    }
    EXPECT_EQ(classic->_currentRankImage->GetColor(), FamilyColor(c.tier - 1));
  }
}

TEST_F(NestWindowTest, TrophiesBeyondTheConfigurationTakeItsLastEntry) {
  auto shortList = std::make_shared<PlayerRankConfig>();
  shortList->_playerRankData.push_back({Enums::RankFlags::Bronze, FamilyColor(0), SpriteLibrary::Get("star"), {}});
  shortList->_playerRankData.push_back({Enums::RankFlags::Silver, FamilyColor(1), SpriteLibrary::Get("trophy"), {}});
  // Goes in before Initialize, which reads the ranks through the context. With two entries left,
  // trophy 5 and the Diamond rank both lie past the end and must fall back to entry 1 instead of
  // reading out of range.
  context->GetConfigurableRoot()->_playerRankConfig = shortList;
  App::m_PlayerProfile->_CurrentRank = Enums::Rank::Diamond4;
  classic->Initialize();
  EXPECT_EQ(classic->_trophies[5].TrophyImage->GetSprite(), SpriteLibrary::Get("trophy"));
  EXPECT_EQ(classic->_currentRankImage->GetColor(), FamilyColor(1));
}

}  // namespace
}  // namespace tuvari::test
