/*
 * Checks how taps, holds and the mode toggle on the play panel become a scene load, using the real
 * scene loader and cloud overlay. Presses go through the UI event system by element name, and the
 * outcome is read from the loaded scene names, the hook counters and the stored god mode value. A
 * start stays pending while the clouds cover and the scene loads, so a test calls Settle before it
 * looks at loads. The panel's canvas is kept across scenes, which lets one panel be pressed again
 * after a load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_event_system.h"
#include "foundation/cloud_transition.h"
#include "foundation/scene_loader.h"
#include "foundation/service_root.h"
#include "foundation/toggle_controller.h"
#include "foundation/tween_move.h"
#include "gameplay/arcade_controller.h"
#include "gameplay/arcade_manager.h"
#include "gameplay/game_mode_controller.h"
#include "player/game_constants.h"

namespace tuvari::test {
namespace {

// A start-up scene with the service root, its loader and a cloud overlay
// that covers in 0.5 s, and a kept play panel; "Home", "Trophy" and "Forest" after it.
class GameModeControllerTest : public ::testing::Test {
 protected:
  // Preferences, game constants and hooks are reset before the start-up scene is built, so its
  // components begin from known values.
  void SetUp() override {
    PlayerPrefs::InstallInMemory();
    GameConstants::ResetToStartValues();
    GameModeController::Hooks::Reset();
    Log::ClearHistory();
    events = &UiEventSystem::Install(engine);
    engine.Scenes().AddToBuild("Startup", [this](Engine& e) { BuildStartup(e); });
    for (const char* name : {"Home", "Trophy", "Forest", "Rivals"})
      engine.Scenes().AddToBuild(name, [](Engine&) {});
    engine.Scenes().sceneLoaded.Add([this](const Scene& s) { loads.push_back(s.GetName()); });
    // Index 0 is the start-up scene, the first one added.
    engine.Scenes().LoadScene(0);
    engine.StepFrames(2);  // built at the end of the first frame, started in the second
    // The start-up scene was recorded too; from here on the list holds only what a test causes.
    loads.clear();
    GameModeController::Hooks::enterGameScene = [this](HomePage*) { ++entered; };
    GameModeController::Hooks::stopHomeMusic = [this](HomePage*) { ++musicStops; };
  }
  void TearDown() override { GameModeController::Hooks::Reset(); }

  // Wires the loader, panel and overlay by hand. The pointers kept in the fixture stay usable
  // after a load because the canvas that holds the panel survives it.
  void BuildStartup(Engine& e) {
    GameObject* root = e.CreateObject("ServiceRoot");
    auto* context = root->AddComponent<Context>();
    context->sceneLoader = root->AddComponent<SceneLoader>();
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<KeepAcrossScenes>();
    canvas->AddComponent<Canvas>();
    GameObject& panel = CreateUiObject(e, "PlayPanel", canvas);
    modes = panel.AddComponent<GameModeController>();
    GameObject& play = CreateUiObject(e, "PlayButton", &panel);
    play.AddComponent<Image>();
    modes->_playButton = play.AddComponent<Button>();
    GameObject& slider = CreateUiObject(e, "GodSlider", &panel);
    modes->godSlider = slider.AddComponent<Slider>();
    modes->_toggleController = &ModeToggle(e, panel);
    context->_gameModeController = modes;

    GameObject& overlay = CreateUiObject(e, "Clouds", canvas);
    auto* cloud = overlay.AddComponent<CloudTransition>();
    GameObject& layer = CreateUiObject(e, "Layer", &overlay);
    // The layer begins 1000 units to the side, and its 0.5 s tween is the covering time a start
    // has to wait for.
    layer.GetComponent<RectTransform>()->SetAnchoredPosition({1000, 0});
    auto* in = layer.AddComponent<TweenMove>();
    in->_TargetComponent = layer.GetComponent<RectTransform>();
    in->_Duration = 0.5f;
    cloud->_In = in;
    cloud->_self = overlay.GetComponent<RectTransform>();
    cloud->_child = layer.GetComponent<RectTransform>();
    // Connects the loader to the overlay, so that its loads run behind the clouds.
    context->sceneLoader->cloudTransition = cloud;
  }
  // The panel's mode toggle: a quest and a classic toggle, each change sent to the row.
  ToggleController& ModeToggle(Engine& e, GameObject& panel) {
    GameObject& row = CreateUiObject(e, "ModeToggle", &panel);
    auto* group = row.AddComponent<ToggleGroup>();
    auto* controller = row.AddComponent<ToggleController>();
    controller->_toggleGroup = group;
    // The order fixes the indices in modeToggles: 0 is quest, 1 is classic.
    for (const char* name : {"QuestModeToggle", "ClassicModeToggle"}) {
      auto* toggle = CreateUiObject(e, name, &row).AddComponent<Toggle>();
      toggle->SetGroup(group);
      // The pointers are captured by value because toggle is local to the loop. The listener
      // ignores the new state and passes on every change, off as well as on.
      toggle->onValueChanged.AddListener([controller, toggle](bool) { controller->OnToggleAction(*toggle); });
      modeToggles.push_back(toggle);
    }
    return *controller;
  }
  // Steps until the loader is idle and the overlay gone.
  void Settle() {
    // The cap of 200 steps turns a load that never finishes into a failed expectation instead of a
    // hang. The overlay is tested for being active as well as shown, so the wait lasts until its
    // object is switched off.
    for (int i = 0; i < 200 && (Context::Instance->GetSceneLoader()->IsLoading() || CloudTransition::Instance()->IsShown() ||
                                CloudTransition::Instance()->GetGameObject().ActiveSelf());
         ++i)
      engine.Step();
  }

  // A fatal assertion inside a helper leaves only the helper: after a missed press the test is
  // marked as failed but keeps running.
  void Press() { ASSERT_TRUE(events->PressNamed("PlayButton")); }
  void Release() { ASSERT_TRUE(events->ReleaseNamed("PlayButton")); }
  // The default of -1 tells a value never stored from a stored 0 (off) or 1 (on).
  static int GodMode() { return PlayerPrefs::GetInt(GameModeController::kGodModeKey, -1); }
  bool SliderShown() const { return modes->godSlider->GetGameObject().ActiveSelf(); }

  Engine engine;
  UiEventSystem* events = nullptr;
  GameModeController* modes = nullptr;
  std::vector<Toggle*> modeToggles;  // quest, classic
  std::vector<std::string> loads;
  int entered = 0;
  int musicStops = 0;
};

TEST_F(GameModeControllerTest, ATapStoresGodModeOffAndStartsTheClassicRoundAtOnce) {
  EXPECT_FALSE(SliderShown());
  Press();
  EXPECT_TRUE(SliderShown());
  Release();
  // Stored on release, before any frame is stepped, as are the music stop and the button lock;
  // only the load comes later.
  EXPECT_EQ(GodMode(), 0);
  EXPECT_EQ(musicStops, 1);
  EXPECT_FALSE(modes->_playButton->interactable);
  Settle();
  EXPECT_EQ(loads, std::vector<std::string>{"Trophy"});
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(modes->IsStartPending());
  EXPECT_TRUE(modes->_playButton->interactable) << "unlocked 0.1 s later";
}

TEST_F(GameModeControllerTest, AHoldPastTwoSecondsStoresGodModeAndStartsOneSecondAfterTheThreshold) {
  Press();
  // The hold runs 1.9 s, just short of the 2 s threshold, so nothing is stored yet while the
  // slider has followed the time held.
  engine.StepSeconds(1.9);
  EXPECT_EQ(GodMode(), -1);
  EXPECT_GT(modes->godSlider->GetValue(), 1.8f);
  engine.StepSeconds(0.2);  // threshold passed
  EXPECT_FALSE(modes->_isPressed);
  Release();                // after the threshold: nothing more
  // 2.95 s after the press and so still inside the one-second wait that began at 2 s; the next 0.2
  // s reach 3.15 s and pass its end at 3 s.
  engine.StepSeconds(0.85);
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(GodMode(), -1);
  engine.StepSeconds(0.2);
  EXPECT_EQ(GodMode(), 1);
  Settle();
  EXPECT_EQ(loads, std::vector<std::string>{"Trophy"});
  EXPECT_TRUE(Log::History().size() > 0);
}

TEST_F(GameModeControllerTest, PressesWhileAStartIsPendingStartNothingMore) {
  Press();
  Release();
  engine.Step();
  Press();  // locked for 0.1 s: the button is not interactable
  Release();
  // Past the 0.1 s lock but well within the 0.5 s the clouds need, so the pending start alone has
  // to hold off the third press.
  engine.StepSeconds(0.15);
  // The lock is over, but the clouds still cover for the first start.
  Press();
  Release();
  Settle();
  EXPECT_EQ(loads, std::vector<std::string>{"Trophy"});
  EXPECT_EQ(entered, 1);
  // A single stop shows that the ignored presses did not run the early part of a start either.
  EXPECT_EQ(musicStops, 1);
}

// The mode toggle picks the mode of the next start; the play button always plays classic.
TEST_F(GameModeControllerTest, TheModeToggleSelectsTheModeOfTheNextStartAndThePlayButtonPlaysClassic) {
  GameConstants::QuestMode::currentWorld = Enums::Theme::Forest;
  struct Case {
    int toggle;
    TGameMode mode;
    const char* scene;
  };
  // The quest toggle, the row's first, starts switched on: the classic one comes first.
  for (const Case& c : {Case{1, TGameMode::Classic, "Trophy"}, Case{0, TGameMode::Quest, "Forest"}}) {
    loads.clear();
    modeToggles[static_cast<size_t>(c.toggle)]->SetIsOn(true);
    EXPECT_EQ(modes->_lastSelectedGameMode, c.mode) << c.toggle;
    // Called directly because the play button would select classic and hide the toggle's choice.
    modes->StartCoreGame();
    Settle();
    EXPECT_EQ(loads, std::vector<std::string>{c.scene}) << c.toggle;
  }
  // The last toggle chosen was quest, so loading "Trophy" here shows that the button sets the mode
  // itself. The list was not cleared after the loop, hence the "Forest" in front.
  Press();
  Release();
  Settle();
  EXPECT_EQ(loads, (std::vector<std::string>{"Forest", "Trophy"}));
  EXPECT_EQ(modes->_lastSelectedGameMode, TGameMode::Classic);
}

// A start whose load never calls back leaves the next press free to start.
struct FailedStart {
  const char* name;
  std::function<void(GameModeController&)> start;  // fails, then mends what made it fail
};

class FailedStartTest : public GameModeControllerTest, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(FailedStartTest, TheNextPressStartsTheRound) {
  // Whatever the cause of the failure, the start must not stay pending: a pending start would
  // swallow the press below.
  GetParam().start(*modes);
  Settle();
  EXPECT_FALSE(modes->IsStartPending());
  EXPECT_TRUE(loads.empty());
  engine.StepSeconds(0.15);  // past the play button's lock
  Press();
  Release();
  Settle();
  EXPECT_EQ(loads, std::vector<std::string>{"Trophy"});
  EXPECT_EQ(entered, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, FailedStartTest,
    ::testing::Values(FailedStart{"NoSceneLoader",
                                  [](GameModeController& modes) {
                                    Context& root = *Context::Instance;
                                    // Taken away only for the duration of the call. Settle asks
                                    // the root for its loader, and the press that follows needs it
                                    // to load the scene.
                                    Handle<SceneLoader> loader = root.sceneLoader;
                                    root.sceneLoader = nullptr;
                                    modes.StartCoreGame();
                                    root.sceneLoader = loader;
                                  }},
                      FailedStart{"SceneOutsideTheBuild",
                                  [](GameModeController& modes) {
                                    // "Retro" is not among the registered scenes, so this load
                                    // cannot succeed. Nothing has to be mended, because the play
                                    // button goes back to classic and loads "Trophy".
                                    GameConstants::QuestMode::currentWorld = Enums::Theme::Retro;
                                    modes._lastSelectedGameMode = TGameMode::Quest;
                                    modes.StartCoreGame();
                                  }}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return std::string(info.param.name); });

TEST_F(GameModeControllerTest, APressDuringTheWaitAfterAHoldIsIgnored) {
  Press();
  // Just past the 2 s threshold, so the start is waiting out its last second.
  engine.StepSeconds(2.1);
  Release();
  Press();  // the timer is waiting its second
  Release();
  // Reaches 3.3 s in all, past the start at 3 s.
  engine.StepSeconds(1.2);
  Settle();
  EXPECT_EQ(loads, std::vector<std::string>{"Trophy"});
  // Had the second press counted as a tap, its release would have stored 0.
  EXPECT_EQ(GodMode(), 1);
}

TEST_F(GameModeControllerTest, TheQuestModeLoadsTheCurrentWorld) {
  GameConstants::QuestMode::currentWorld = Enums::Theme::Forest;
  // Set directly, so this test does not depend on the toggle wiring.
  modes->_lastSelectedGameMode = TGameMode::Quest;
  modes->StartCoreGame();
  Settle();
  EXPECT_EQ(loads, std::vector<std::string>{"Forest"});
}

TEST_F(GameModeControllerTest, BackToMainMenuLoadsHomeAndRunsItsHook) {
  int back = 0;
  GameModeController::Hooks::backToMainMenu = [&] { ++back; };
  modes->BackToMainMenu();
  Settle();
  EXPECT_EQ(loads, std::vector<std::string>{"Home"});
  EXPECT_EQ(back, 1);
}

TEST_F(GameModeControllerTest, ShowingThePanelAgainResetsACutShortHold) {
  Press();
  // The panel goes away without a release, so the hold never gets its normal end; showing the
  // panel has to clear the pressed state and hide the slider.
  modes->GetGameObject().SetActive(false);  // the home screen goes away mid-hold
  modes->GetGameObject().SetActive(true);
  EXPECT_FALSE(modes->_isPressed);
  EXPECT_FALSE(SliderShown());
  EXPECT_EQ(modes->_lastSelectedGameMode, TGameMode::Classic);
  // A full tap afterwards proves that the panel is usable again and not merely tidy in its fields.
  Press();
  Release();
  Settle();
  EXPECT_EQ(loads, std::vector<std::string>{"Trophy"});
}

TEST_F(GameModeControllerTest, TheRivalsEntryLoadsItsSceneAndItsControllerMakesTheFirstMode) {
  ArcadeManager* arcade = engine.CreateObject("Arcade")->AddComponent<ArcadeManager>();
  EXPECT_EQ(ArcadeManager::Instance(), arcade);
  arcade->LoadRivals();
  // Longer than the play button's 0.1 s lock, so that lock is not what stops the press.
  engine.StepSeconds(0.15);
  Press();  // the race's start is pending: the play button waits for it
  Release();
  Settle();
  EXPECT_EQ(loads, std::vector<std::string>{"Rivals"});
  EXPECT_EQ(musicStops, 1);
  EXPECT_EQ(entered, 1) << "the home screen makes way as for a round";

  int made = 0;
  // Hides the fixture's modes for the rest of this test.
  auto* modes = engine.CreateObject("Modes")->AddComponent<ArcadeController>();
  // The first template adds 1 and the other 10, so made shows which of them ran and how often.
  // Set(1) making "Lobby" means that modes are counted from 1.
  modes->_Modes = {ObjectTemplate{"Lobby", [&](GameObject&) { ++made; }}, ObjectTemplate{"Other", [&](GameObject&) { made += 10; }}};
  modes->Set(1);
  engine.Step();
  EXPECT_EQ(made, 1);
  EXPECT_NE(engine.Find("Lobby"), nullptr);
}

// Without the play panel nothing would hide the home screen over the race: it is not started.
TEST_F(GameModeControllerTest, WithoutThePlayPanelTheRivalsEntryStartsNothing) {
  ArcadeManager* arcade = engine.CreateObject("Arcade")->AddComponent<ArcadeManager>();
  // Only the root's reference is cleared; the panel itself still exists in the scene.
  Context::Instance->_gameModeController = nullptr;
  arcade->LoadRivals();
  Settle();
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(musicStops, 0);
  EXPECT_EQ(entered, 0);
  // Stops the test here if nothing was logged, since back() on an empty history is undefined.
  ASSERT_FALSE(Log::History().empty());
  EXPECT_EQ(Log::History().back().message, "ArcadeManager: no play panel on the service root");
  EXPECT_EQ(Log::History().back().type, LogType::Error);
}

}  // namespace
}  // namespace tuvari::test
