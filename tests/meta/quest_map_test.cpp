/*
 * Drives the quest map and the in-round quest label by setting the static quest position, showing
 * the screen and reading back what the components did. Quest state must be written before the root
 * is shown, because the tests expect a showing to pick it up, and a later change takes effect by
 * hiding and showing again. Clicks go straight to a page's handler, play goes to the map, and both
 * meet in the map's currently selected button. Scrolls and bird flights then run on stepped engine
 * time, so the step lengths are chosen around their expected durations. The label tests at the end
 * use a smaller scene without the map.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "gameplay/game_controller.h"
#include "meta/map_bird_helmet_display.h"
#include "meta/map_controller.h"
#include "meta/quest_map.h"
#include "meta/quest_world_ui.h"
#include "tests/meta/screen_fixture.h"

namespace tuvari::test {
namespace {

using State = ButtonStateController::ButtonState;
using Quest = GameConstants::QuestMode;

// Level x positions zigzag so that flights go both ways: level 3 at -200 to level 4 at 260 flies
// right, level 4 to level 1 at -260 flies left. The bird's facing check relies on these signs.
constexpr std::array<float, 5> kLevelX = {-260, 220, -200, 260, 0};
constexpr float kPageHeight = 1000;

// A map of five world pages in a 1000-unit viewport, the first world at the
// bottom, with its bird, play text and switchboard; the root starts hidden.
class QuestMapTest : public ScreenTest {
 protected:
  void SetUp() override {
    engine.Build([&] {
      BuildBase();
      BuildMap();
    });
    engine.Step();  // everything shown has started
  }
  // The map component sits on a holder that stays active, while only the root below it is
  // switched. Hiding the root therefore hides the pages and the bird but leaves the map itself
  // running.
  void BuildMap() {
    GameObject* holder = &CreateUiObject(engine, "QuestMap", canvas);
    map = holder->AddComponent<QuestMap>();
    root = &CreateUiObject(engine, "QuestMapRoot", holder);
    root->SetActive(false);
    map->mapParent = root;
    GameObject& view = CreateUiObject(engine, "View", root);
    view.GetComponent<RectTransform>()->SetSizeDelta({1080, kPageHeight});
    GameObject& content = CreateUiObject(engine, "Content", &view);
    auto* contentRect = content.GetComponent<RectTransform>();
    contentRect->SetAnchors({0, 0}, {1, 0});
    contentRect->SetPivot({0.5f, 0});
    // Five pages of 1000 units in a 1000-unit view leave 4000 units of travel, so a normalized
    // position of 0.4 means 1600 units up. Anchors and pivot at the bottom edge make position 0
    // show the first world.
    contentRect->SetSizeDelta({0, 5 * kPageHeight});
    scroll = view.AddComponent<ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    map->scrollRect = scroll;
    map->totalMaps = 5;
    playText = &Label("PlayText", root);
    // The loop index doubles as the theme value and as the index into pages, so the order of the
    // themes in their enum is also the order of the worlds from the bottom up.
    for (int w = 0; w < 5; ++w) pages[w] = &Page(content, static_cast<Enums::Theme>(w));
    // The bird starts beside the pages, under the content, so finding it under a page later proves
    // that a selection moved it there.
    bird = &CreateUiObject(engine, "MapBird", pages[0]->GetGameObject().GetParent());
    for (MapController* page : pages) page->bird = bird;
  }
  // Builds one world page with five level buttons and returns it. The page's anchored height is
  // counted from the content's bottom edge: world 0 lands at 500 and world 4 at 4500.
  MapController& Page(GameObject& content, Enums::Theme world) {
    GameObject& object = CreateUiObject(engine, std::string(NameOf(world)), &content);
    auto* rect = object.GetComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetSizeDelta({1080, kPageHeight});
    rect->SetAnchoredPosition({0, kPageHeight * (static_cast<float>(world) + 0.5f)});
    auto* page = object.AddComponent<MapController>();
    page->mapTheme = world;
    page->playButtonText = playText;
    for (int level = 1; level <= 5; ++level) {
      GameObject& buttonObject = CreateUiObject(engine, "Level" + std::to_string(level), &object);
      // Levels climb by 150 units, from -250 for level 1 to 350 for level 5, measured within the
      // page.
      buttonObject.GetComponent<RectTransform>()->SetAnchoredPosition({kLevelX[level - 1], -400.0f + 150 * level});
      auto* button = buttonObject.AddComponent<ButtonStateController>();
      button->levelNumber = level;
      button->normal = SpriteLibrary::Get("button");
      button->current = SpriteLibrary::Get("button_on");
      button->buttonImage = buttonObject.AddComponent<Image>();
      button->levelText = &Label("LevelText", &buttonObject);
      GameObject& tick = CreateUiObject(engine, "Tick", &buttonObject);
      // The tick sits 100 units above its button, and its place is also where the bird is expected
      // to land. The offset keeps that target distinct from the button's own position.
      tick.GetComponent<RectTransform>()->SetAnchoredPosition({0, 100});
      button->tick = &tick;
      page->mapButtons.push_back(button);
    }
    return *page;
  }
  // Level is 0-based here, so 2 means level3, whereas button level numbers start at 1. For
  // difficulty the tests pass world * 5 + level while worlds remain, for example 12 for Forest
  // level 3, and 24 once all five worlds are done.
  void SetQuest(int worldsDone, Enums::Theme world, int level, int difficulty) {
    Quest::worldsCompleted = worldsDone;
    Quest::currentWorld = world;
    Quest::currentLevel = static_cast<Quest::WorldLevels>(level);
    Quest::currentDifficultyLevel = static_cast<Quest::DifficultyLevels>(difficulty);
  }
  // The step after activation gives the newly shown components a frame before anything is checked.
  void Show() {
    root->SetActive(true);
    engine.Step();
  }
  ButtonStateController& Button(int world, int level) { return *pages[world]->mapButtons[level - 1]; }
  // One letter per level: L locked, C current, D done.
  std::string States(int world) {
    std::string out;
    // The state's numeric value picks the letter, so this needs the enum order locked, current,
    // completed. Reordering the enum would change the letters without a build error.
    for (const auto& b : pages[world]->mapButtons) out += "LCD"[static_cast<int>(b->state)];
    return out;
  }
  Vector3 TickPosition(int world, int level) { return Button(world, level).tick->GetTransform().GetPosition(); }
  float Position() { return scroll->GetVerticalNormalizedPosition(); }
  std::string PlayText() { return playText->GetText(); }

  QuestMap* map = nullptr;
  GameObject* root = nullptr;
  ScrollRect* scroll = nullptr;
  Text* playText = nullptr;
  GameObject* bird = nullptr;
  std::array<MapController*, 5> pages{};
};

// One quest position and the map expected from it, with one state string per world. Mind the two
// bases: level counts from 0 as the quest state does, selectedLevel from 1 as the buttons do.
struct MapCase {
  const char* name;
  int worldsDone;
  Enums::Theme world;
  int level;  // 0-based
  int difficulty;
  std::array<const char*, 5> states;
  int selectedWorld;
  int selectedLevel;  // 1-based
};

TEST_F(QuestMapTest, StatesFollowTheQuestPosition) {
  const MapCase cases[] = {
      {"fresh profile", 0, Enums::Theme::OG, 0, 0, {"CLLLL", "LLLLL", "LLLLL", "LLLLL", "LLLLL"}, 0, 1},
      {"second world begun", 1, Enums::Theme::Retro, 0, 5, {"DDDDD", "CLLLL", "LLLLL", "LLLLL", "LLLLL"}, 1, 1},
      {"Forest level 3", 2, Enums::Theme::Forest, 2, 12, {"DDDDD", "DDDDD", "DDCLL", "LLLLL", "LLLLL"}, 2, 3},
      {"all worlds done", 5, Enums::Theme::SteamPunk, 3, 24, {"DDDDD", "DDDDD", "DDDDD", "DDDDD", "DDDDD"}, 3, 4},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case hides the map first, since showing a root that is already active would not refresh
    // it.
    root->SetActive(false);
    SetQuest(c.worldsDone, c.world, c.level, c.difficulty);
    Show();
    for (int w = 0; w < 5; ++w) EXPECT_EQ(States(w), c.states[w]) << "world " << w;
    ButtonStateController& selected = Button(c.selectedWorld, c.selectedLevel);
    EXPECT_EQ(map->currentSelectedButton.Get(), &selected);
    // The look and the state are separate: with all worlds done, SteamPunk level 4 keeps the
    // completed state in its string yet wears the current sprite because it is selected.
    EXPECT_EQ(selected.buttonImage->GetSprite(), selected.current) << "the selected level looks current";
    EXPECT_FALSE(selected.tick->ActiveSelf());
    EXPECT_EQ(PlayText(), "PLAY LEVEL " + std::to_string(c.selectedLevel));
    EXPECT_EQ(bird->GetParent(), &pages[c.selectedWorld]->GetGameObject());
    EXPECT_NEAR(bird->GetTransform().GetPosition().x, TickPosition(c.selectedWorld, c.selectedLevel).x, 0.01);
    EXPECT_NEAR(bird->GetTransform().GetPosition().y, TickPosition(c.selectedWorld, c.selectedLevel).y, 0.01);
    // No case selects the first world's level 5, so its tick depends on completion alone and is
    // not hidden to make room for the bird.
    EXPECT_EQ(Button(0, 5).tick->ActiveSelf(), c.worldsDone > 0) << "completed levels carry the tick";
  }
}

TEST_F(QuestMapTest, PagesSelectTheQuestModeAndHideTheCurrencyBarWhileShown) {
  // Starting from Classic makes the switch to Quest visible.
  modes->_lastSelectedGameMode = TGameMode::Classic;
  Show();
  EXPECT_EQ(modes->_lastSelectedGameMode, TGameMode::Quest);
  EXPECT_FALSE(Shown(ui->_Currencies));
  root->SetActive(false);
  EXPECT_TRUE(Shown(ui->_Currencies));
}

// Page numbers start at 1 and the targets are not evenly spaced. Page 5 aims at 0.9, which is 3600
// of the 4000 units, so it stops short of the top. Numbers outside 1 to 5 log a message and leave
// the scroll where it was.
TEST_F(QuestMapTest, ScrollTargetsAndInvalidPages) {
  struct Target {
    int page;
    float position;
  };
  for (Target t : {Target{1, 0}, {2, 0.15f}, {3, 0.4f}, {5, 0.9f}}) EXPECT_NEAR(map->ScrollTargetOf(t.page), t.position, 1e-6) << t.page;
  Show();
  // A position away from 0 shows that a rejected page neither moves nor resets the scroll.
  scroll->SetVerticalNormalizedPosition(0.4f);
  for (int page : {0, 6}) {
    // Cleared for each page, or the line logged for page 0 would also satisfy the check for page
    // 6.
    Log::ClearHistory();
    map->AnimateScrollToMap(page);
    EXPECT_TRUE(Logged("Invalid map index. It should be between 1 and 5")) << page;
    EXPECT_FALSE(map->IsScrolling());
    EXPECT_NEAR(Position(), 0.4f, 1e-3);
  }
}

// The duration in seconds is twice the normalized distance: from 0 to 0.9 takes 1.8 s, so 0.9 s
// in, the position is half way at 0.45. Going back from 0.9 to 0.4 takes 1.0 s, which the 1.1 s
// step covers.
TEST_F(QuestMapTest, ScrollsLinearlyForTwiceTheDistanceInGameSeconds) {
  Show();
  map->AnimateScrollToMap(5);
  EXPECT_NEAR(map->animationDuration, 1.8f, 1e-5);
  engine.StepSeconds(0.9);
  EXPECT_NEAR(Position(), 0.45f, 0.02);
  engine.StepSeconds(1.0);
  EXPECT_FALSE(map->IsScrolling());
  EXPECT_NEAR(Position(), 0.9f, 1e-3);

  map->AnimateScrollToMap(3);
  engine.StepSeconds(1.1);
  EXPECT_NEAR(Position(), 0.4f, 1e-3);
  map->AnimateScrollToMap(3);
  EXPECT_EQ(map->animationDuration, 0) << "already there: set at once";
  EXPECT_FALSE(map->IsScrolling());
}

TEST_F(QuestMapTest, TheScrollWaitsWhileTheGameClockStands) {
  Show();
  map->AnimateScrollToMap(5);
  Time::SetTimeScale(0);
  // Three seconds would be enough for the whole 1.8 s scroll if it ran on real time. With the
  // scale at 0 it has to stay near the start, and it finishes only after the scale is back at 1.
  engine.StepSeconds(3);
  EXPECT_LT(Position(), 0.05f);
  Time::SetTimeScale(1);
  engine.StepSeconds(2);
  EXPECT_NEAR(Position(), 0.9f, 1e-3);
}

TEST_F(QuestMapTest, AFinishedWorldIsConsumedAndScrolledToOneSecondLater) {
  SetQuest(2, Enums::Theme::Forest, 0, 10);
  GameConstants::worldComplete = true;
  Show();
  EXPECT_FALSE(GameConstants::worldComplete);
  // The page to scroll to is 1-based, so Forest at index 2 asks for page 3.
  EXPECT_EQ(pages[2]->worldIndexToScroll, 3);
  engine.StepSeconds(0.9);
  EXPECT_NEAR(Position(), 0, 1e-3) << "nothing moves in the first second";
  engine.StepSeconds(0.3);
  EXPECT_TRUE(map->IsScrolling());
  engine.StepSeconds(1.0);
  EXPECT_NEAR(Position(), 0.4f, 1e-3);
}

TEST_F(QuestMapTest, AfterTheFifthWorldTheScrollAimsPastTheLastPage) {
  SetQuest(5, Enums::Theme::OG, 0, 24);
  GameConstants::worldComplete = true;
  Show();
  EXPECT_EQ(pages[0]->worldIndexToScroll, MapController::kPageAfterLastWorld);
  // Just past the one-second wait, when the delayed scroll request reaches the page check and is
  // refused.
  engine.StepSeconds(1.1);
  EXPECT_TRUE(Logged("Invalid map index. It should be between 1 and 5")) << "five pages have no page 6";
}

// A locked level can be selected too; only the play text tells the difference. The scroll rect is
// disabled for the flight and enabled on landing, which falls between 0.25 s and 0.55 s after the
// click.
TEST_F(QuestMapTest, SelectingALevelFliesTheBirdThereWithoutScrolling) {
  SetQuest(2, Enums::Theme::Forest, 2, 12);
  Show();
  engine.StepSeconds(2);  // the scroll to Forest ends
  pages[2]->OnButtonClicked(Button(2, 4));  // locked, right of level 3
  EXPECT_EQ(map->currentSelectedButton.Get(), &Button(2, 4));
  EXPECT_EQ(PlayText(), "LEVEL LOCKED");
  // The bird faces its direction of travel through the sign of its x scale, 1 for right and -1 for
  // left.
  EXPECT_EQ(bird->GetTransform().GetLocalScale().x, 1);
  EXPECT_FALSE(scroll->IsEnabled());
  engine.StepSeconds(0.25);
  EXPECT_TRUE(pages[2]->IsBirdMoving());
  engine.StepSeconds(0.3);
  EXPECT_FALSE(pages[2]->IsBirdMoving());
  EXPECT_TRUE(scroll->IsEnabled());
  EXPECT_NEAR(bird->GetTransform().GetPosition().x, TickPosition(2, 4).x, 1e-3);
  EXPECT_NEAR(bird->GetTransform().GetPosition().y, TickPosition(2, 4).y, 1e-3);

  pages[2]->OnButtonClicked(Button(2, 1));  // completed, to the left
  EXPECT_EQ(bird->GetTransform().GetLocalScale().x, -1);
  EXPECT_FALSE(Button(2, 1).tick->ActiveSelf()) << "the selected level's tick makes way for the bird";
  EXPECT_EQ(PlayText(), "PLAY LEVEL 1");
  // No time is stepped since the previous click, so the returned tick and the bird's new parent
  // must come from the click itself and not from the landing. The selection is shared by all
  // pages: a click in Retro releases a level in Forest.
  pages[1]->OnButtonClicked(Button(1, 2));
  EXPECT_TRUE(Button(2, 1).tick->ActiveSelf()) << "a completed level gets its tick back once left";
  EXPECT_EQ(bird->GetParent(), &pages[1]->GetGameObject());
  // Each of the three selections plays the click sound, the locked level included.
  EXPECT_EQ(Clicks(), 3);
}

// Hiding has to finish what the flight would have done on landing: put the bird at its target and
// enable the scroll rect. Otherwise the next showing would start with a map that cannot be
// dragged.
TEST_F(QuestMapTest, HidingTheMapMidFlightLeavesTheBirdInPlaceAndTheMapScrollable) {
  Show();
  pages[0]->OnButtonClicked(Button(0, 3));
  // Shorter than the 0.25 s at which another test still finds the bird flying, so the map is
  // hidden in mid-flight.
  engine.StepSeconds(0.2);
  const Vector3 target = TickPosition(0, 3);
  root->SetActive(false);
  EXPECT_TRUE(scroll->IsEnabled());
  EXPECT_FALSE(pages[0]->IsBirdMoving());
  EXPECT_NEAR(bird->GetTransform().GetPosition().x, target.x, 1e-3);
}

// Play does nothing for a locked selection or for none, and leaves the quest position as it was. A
// completed level is played by moving the quest position to it, here from Forest level 3 back to
// OG level 2.
TEST_F(QuestMapTest, PlayStartsTheSelectedLevelUnlessItIsLocked) {
  // This service root has no scene loader: each start the play panel makes ends there.
  auto starts = [] {
    int n = 0;
    for (const LogMessage& line : Log::History())
      n += line.message == "GameModeController: no scene loader on the service root";
    return n;
  };
  SetQuest(2, Enums::Theme::Forest, 2, 12);
  Show();
  pages[2]->OnButtonClicked(Button(2, 5));
  map->PlayClicked();
  EXPECT_FALSE(Quest::questMode);
  EXPECT_EQ(starts(), 0);
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level3);

  map->currentSelectedButton = nullptr;
  map->PlayClicked();
  EXPECT_EQ(starts(), 0);

  pages[0]->OnButtonClicked(Button(0, 2));  // a completed level is replayed
  // Showing the map has already selected Quest, so the mode is set back to Classic to prove that
  // play selects it again.
  modes->_lastSelectedGameMode = TGameMode::Classic;
  map->PlayClicked();
  EXPECT_TRUE(Quest::questMode);
  EXPECT_EQ(Quest::currentWorld, Enums::Theme::OG);
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level2);
  EXPECT_EQ(modes->_lastSelectedGameMode, TGameMode::Quest);
  EXPECT_EQ(starts(), 1);
  EXPECT_FALSE(modes->IsStartPending()) << "a start that cannot load leaves the panel free";
}

TEST_F(QuestMapTest, TheMapBirdWearsTheHelmetWhileOneIsOn) {
  GameObject* helmet = nullptr;
  engine.Build([&] {
    helmet = &CreateUiObject(engine, "Helmet", bird);
    bird->AddComponent<MapBirdHelmetDisplay>()->helmet = helmet;
  });
  Show();
  EXPECT_FALSE(helmet->ActiveSelf());
  root->SetActive(false);
  // Changed while the map is hidden; the next showing is what puts the helmet on the bird.
  GameConstants::helmetOn = 1;
  Show();
  EXPECT_TRUE(helmet->ActiveSelf());
}

// Sets up the label shown during a round, together with a game controller whose type decides
// whether the label appears.
class QuestWorldLabelTest : public ScreenTest {
 protected:
  void Build(Enums::GameTypes type) {
    engine.Build([&] {
      BuildBase();
      engine.CreateObject("Round")->AddComponent<GameController>()->_GameType = type;
      GameObject& holder = CreateUiObject(engine, "Label", canvas);
      // The holder stays inactive until ShowLabel, by which time both text fields are filled in.
      holder.SetActive(false);
      label = holder.AddComponent<QuestWorldUI>();
      label->WorldDetail = &Label("WorldDetail", &holder);
      label->LevelPipes = &Label("LevelPipes", &holder);
    });
  }
  // Switching off first makes every call a fresh activation, so a changed quest level is read
  // again. No step follows, so the texts must be set during activation.
  void ShowLabel() {
    label->GetGameObject().SetActive(false);
    label->GetGameObject().SetActive(true);
  }
  QuestWorldUI* label = nullptr;
};

// The level is stored from 0 and shown from 1, and the pipe goal depends on the level: level 4
// asks for 35.
TEST_F(QuestWorldLabelTest, NamesTheWorldAndLevelWithThePipesToPass) {
  Build(Enums::GameTypes::Original);
  Quest::currentWorld = Enums::Theme::SteamPunk;
  const char* pipes[] = {"PIPES\nX 10", "PIPES\nX 20", "PIPES\nX 30", "PIPES\nX 35", "PIPES\nX 40"};
  for (int level = 0; level < 5; ++level) {
    Quest::currentLevel = static_cast<Quest::WorldLevels>(level);
    ShowLabel();
    EXPECT_EQ(label->WorldDetail->GetText(), "STEAMPUNK\nLEVEL " + std::to_string(level + 1));
    EXPECT_EQ(label->LevelPipes->GetText(), pipes[level]);
    EXPECT_TRUE(label->WorldDetail->GetGameObject().ActiveSelf());
  }
}

// The two texts are switched off themselves, while their holder remains active.
TEST_F(QuestWorldLabelTest, HiddenInTheClassicMode) {
  Build(Enums::GameTypes::RealOG);
  ShowLabel();
  EXPECT_FALSE(label->WorldDetail->GetGameObject().ActiveSelf());
  EXPECT_FALSE(label->LevelPipes->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace tuvari::test
