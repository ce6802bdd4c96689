#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/draw/offscreen_capture.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/sprite_animation.h"
#include "gameplay/ai.h"
#include "gameplay/ai_setup.h"
#include "gameplay/bus_movement.h"
#include "gameplay/original_player.h"
#include "gameplay/rivals_controller.h"
#include "gameplay/rivals_player.h"
#include "gameplay/score_controller1.h"
#include "meta/panel.h"
#include "meta/quest_world_ui.h"
#include "meta/ui_gameover.h"
#include "meta/uni_navigation.h"
#include "tests/scenes/scripted_flight.h"
#include "tests/scenes/session_fixture.h"
#include "tests/support/body_checksum.h"

namespace tuvari::test {
namespace {

// A session from launch into the race through the home screen's RIVALS button.
class RivalsSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    Random::InitState(20240611);
    ASSERT_TRUE(LaunchHome());
  }
  InputSystem& Input() { return *engine.GetSystem<InputSystem>(); }
  void TapAt(Vector2 screen) {
    Input().QueuePointer(PointerPhase::Down, screen);
    Input().QueuePointer(PointerPhase::Up, screen);
  }
  void Tap() { TapAt({270, 480}); }
  RivalsController& Race() { return *RivalsController::inst; }
  Rivals::Player& Bird() { return *engine.FindObjectOfType<Rivals::Player>(true); }
  AISetup* Lobby() { return engine.FindObjectOfType<AISetup>(true); }
  int PresentBirds() {
    int n = 0;
    for (const Handle<AI>& bird : Race().allAI) n += static_cast<bool>(bird);
    return n;
  }
  // RIVALS, then the frames until the race's scene is up.
  bool EnterRace() { return Click("RivalsButton") && ReachScene("Rivals"); }
  bool FillLobby() {
    return StepUntil([this] { return Lobby() && Lobby()->Button->interactable; }, 8);
  }
  // The scripted player while the condition does not hold; true once it does.
  bool Fly(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      if (ScriptedFlight::WantsTap(engine, Bird())) Tap();
      engine.Step();
    }
    return done();
  }
  // Rides until the bird is past x -5, then taps it off.
  void LeaveTheBus() {
    StepUntil([this] { return Bird().GetTransform().GetPosition().x > Rivals::Player::kLeaveXWhale; }, 4);
    Tap();
    engine.Step();
    ASSERT_FALSE(Bird().firstTap);
  }
  void StartAndLeaveTheBus() {
    ASSERT_TRUE(EnterRace());
    ASSERT_TRUE(FillLobby());
    ASSERT_TRUE(Click("StartButton"));
    LeaveTheBus();
  }
  bool HintShown() {
    Transform* hint = Ui()._GameplayUI ? Ui()._GameplayUI->GetTransform().Find("Hint") : nullptr;
    return hint && hint->GetGameObject().ActiveInHierarchy();
  }
  // From the home screen to the bird seated on the bus, "TAP TO FLAP" up.
  void StartRace() {
    ASSERT_TRUE(EnterRace());
    ASSERT_TRUE(FillLobby());
    ASSERT_TRUE(Click("StartButton"));
    engine.StepSeconds(0.5);
    EXPECT_TRUE(Bird().firstTap);
    EXPECT_TRUE(HintShown()) << "seated";
  }
  void ExpectHomeInterfaceGone() {
    EXPECT_FALSE(Shown(Ui()._Home));
    EXPECT_FALSE(Shown(Ui()._Navigation));
    EXPECT_FALSE(Shown(Ui()._Currencies));
  }
  // Back on the home screen as the main-menu return leaves it, with nothing counted for the quest or the deaths.
  void ExpectHomeWithNothingCounted() {
    EXPECT_TRUE(Shown(Ui()._Home));
    EXPECT_TRUE(Shown(Ui()._Navigation));
    EXPECT_TRUE(Shown(Ui()._Currencies));
    EXPECT_FALSE(Shown(Ui()._Gameplay));
    EXPECT_FALSE(Shown(Ui().HomeButton));
    EXPECT_EQ(UniNavigation::Instance()->selectedIndex, 2);
    EXPECT_EQ(GameConstants::QuestMode::deathCount, 0);
    EXPECT_EQ(GameConstants::QuestMode::currentWorld, Enums::Theme::OG);
    EXPECT_EQ(GameConstants::QuestMode::currentLevel, GameConstants::QuestMode::WorldLevels::level1);
    EXPECT_EQ(GameConstants::totalDeaths, 0);
    EXPECT_EQ(GameConstants::ClassicMode::deathCount, 0);
    EXPECT_EQ(App::m_PlayerProfile->_GameTracker->GetStatValue(StatType::TotalDeaths), 0);
    EXPECT_EQ(Loaded("OG"), 0);
  }
};

TEST_F(RivalsSessionTest, FromTheRivalsButtonThroughTheLobbyAndTheBusToTheFieldAndBackHome) {
  const Vector2 play = engine.Find("PlayButton")->GetComponent<RectTransform>()->GetWorldCenter();
  AudioSource& music = *HomePage::Instance()->_Music;
  EXPECT_GT(music.GetVolume(), 0);
  ASSERT_TRUE(EnterRace());
  EXPECT_FALSE(Logged("has not been added to the build list"));
  ExpectHomeInterfaceGone();
  EXPECT_FLOAT_EQ(music.GetVolume(), 0) << "the home music faded out";
  EXPECT_EQ(engine.FindObjectOfType<QuestWorldUI>(true), nullptr) << "no quest label in the race";

  // The lobby counts up to 100 and opens its start button.
  Click("StartButton");
  engine.Step();
  EXPECT_FALSE(GameController::RoundIsPlaying()) << "the start button waits for the full lobby";
  ASSERT_TRUE(FillLobby());
  EXPECT_EQ(ScoreController1::inst->GetScore(), 100);
  EXPECT_TRUE(Race()._Spawner && !Race()._Spawner->ActiveSelf()) << "the bus waits off screen";
  ASSERT_TRUE(Click("StartButton"));
  EXPECT_TRUE(GameController::RoundIsPlaying());

  // The bus flies in level, then dives; the field is released over 2.25 s. A
  // tap where the home PLAY button was meanwhile reaches no home control.
  TapAt(play);
  Handle<BusMovement> bus(Race().GetBus());
  const Vector3 entering = bus->GetTransform().GetPosition();
  engine.StepSeconds(0.5);
  ASSERT_TRUE(bus);
  EXPECT_TRUE(Bird().firstTap) << "the bus has not brought the bird in far enough yet";
  EXPECT_NEAR(bus->GetTransform().GetPosition().x - entering.x, 2.5f, 0.1f);
  EXPECT_FLOAT_EQ(bus->GetTransform().GetPosition().y, entering.y);
  engine.StepSeconds(0.8);
  ASSERT_TRUE(bus);
  EXPECT_TRUE(bus->go);
  EXPECT_LT(bus->GetTransform().GetPosition().y, entering.y);
  engine.StepSeconds(1.2);
  ASSERT_EQ(ActiveScene(), "Rivals");
  EXPECT_EQ(Loaded("Trophy"), 0);
  for (const Handle<AI>& bird : Race().allAI) {
    ASSERT_TRUE(bird);
    EXPECT_EQ(bird->GetComponent<Rigidbody2D>()->GetBodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(bird->GetGameObject().GetParent(), &Race().GetGameObject());
  }

  // Off the bus, the scripted player through the first openings.
  LeaveTheBus();
  ASSERT_TRUE(Fly([] { return ScoreController::CurrentScore() >= 3; }, 15))
      << "the scripted player fell at " << ScoreController::CurrentScore();
  EXPECT_TRUE(GameController::RoundIsPlaying());
  ExpectHomeInterfaceGone();

  // No more taps: the race ends, and 2 s later the home screen is back.
  ASSERT_TRUE(StepUntil([] { return !GameController::RoundIsPlaying(); }, 6));
  EXPECT_TRUE(Bird().IsDead());
  ASSERT_TRUE(ReachScene("Home") && ReachHome());
  ExpectHomeWithNothingCounted();

  // The play panel takes its next start.
  ASSERT_TRUE(PlayClassic());
}

// The race shows "TAP TO FLAP" while the bird waits on the bus for its first
// tap, and takes it away once the bird is off, by a tap or thrown off by the
// bus's crash; the next race shows it again.
class RivalsFlapHintTest : public RivalsSessionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RivalsFlapHintTest, TheFlapHintShowsOnlyWhileTheBirdSitsOnTheBus) {
  const bool tapped = GetParam();
  StartRace();
  if (tapped) {
    LeaveTheBus();
  } else {
    ASSERT_TRUE(StepUntil([this] { return !Bird().firstTap; }, 8)) << "the bus crashes and throws the bird off";
  }
  EXPECT_FALSE(HintShown()) << "off the bus";
  Fly([] { return false; }, 1);
  EXPECT_FALSE(HintShown()) << "in flight";
  ASSERT_TRUE(StepUntil([] { return !GameController::RoundIsPlaying(); }, 10));
  ASSERT_TRUE(ReachScene("Home", 5) && ReachHome());
  StartRace();
}

INSTANTIATE_TEST_SUITE_P(Leaving, RivalsFlapHintTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "ByATap" : "ByTheCrash");
                         });

// The game-over panel and the egg screen hide the in-game controls that
// "TAP TO FLAP" stands on; a race after either still shows it while the bird
// is seated. The streak egg is claimed from the earn page; nothing in the game
// opens the game-over panel, so the round opens it and the player retries.
enum class HiddenBy { StreakEgg, GameOverPanel };

class RivalsHintAfterPanelTest : public RivalsSessionTest, public ::testing::WithParamInterface<HiddenBy> {
 protected:
  void ClaimStreakEgg() {
    ASSERT_TRUE(LoginStreakOf(3));
    UnlockEarnTab();
    ASSERT_TRUE(Click("EarnTab") && Click("EarnTutorialDoneButton") && Click("LoginStreakButton"));
    ASSERT_TRUE(Click("StreakClaimButton"));
    ASSERT_TRUE(Shown(Ui()._StreakEarning));
    EXPECT_FALSE(Ui()._GameplayUI->ActiveSelf());
    ASSERT_TRUE(Click("StreakEggButton") && Click("StreakEggButton"));
    ASSERT_TRUE(StepUntil([this] { return ObjectShown("StreakContinueButton"); }, 3));
    ASSERT_TRUE(Click("StreakContinueButton") && Click("LoginStreakCloseButton") && Click("HomeTab"));
    engine.StepSeconds(0.5);
  }
  void OpenGameOverAndRetry() {
    ASSERT_TRUE(PlayClassic());
    engine.FindIncludingInactive("GameOver")->GetComponent<UIGameover>()->Open();
    EXPECT_FALSE(Ui()._GameplayUI->ActiveSelf());
    ASSERT_TRUE(Click("PlayAgainButton"));
    ASSERT_TRUE(StepUntil([this] { return Loaded("Trophy") == 2; }) && Settle());
    ASSERT_TRUE(Click("HomeButton") && ReachScene("Home") && ReachHome());
  }
};

TEST_P(RivalsHintAfterPanelTest, TheNextRaceShowsTheFlapHintWhileTheBirdIsSeated) {
  if (GetParam() == HiddenBy::StreakEgg)
    ClaimStreakEgg();
  else
    OpenGameOverAndRetry();
  if (HasFatalFailure()) return;
  StartRace();
  LeaveTheBus();
  EXPECT_FALSE(HintShown()) << "off the bus";
}

INSTANTIATE_TEST_SUITE_P(Panels, RivalsHintAfterPanelTest,
                         ::testing::Values(HiddenBy::StreakEgg, HiddenBy::GameOverPanel),
                         [](const ::testing::TestParamInfo<HiddenBy>& info) {
                           return std::string(info.param == HiddenBy::StreakEgg ? "StreakEgg" : "GameOverPanel");
                         });

// The bus's door and crash frames are pictures of the bus, with no frame
// number painted on: the last one stays up for the rest of the race.
TEST_F(RivalsSessionTest, TheBusShowsNoFrameNumbersOnceItsDoorsAndItsCrashHavePlayed) {
  ASSERT_TRUE(EnterRace());
  ASSERT_TRUE(FillLobby());
  ASSERT_TRUE(Click("StartButton"));
  Handle<BusMovement> bus(Race().GetBus());
  ASSERT_TRUE(bus);
  SpriteAnimation& frames = *bus->_SprAnimation;
  auto shownHasNoNumber = [&frames](const char* when) {
    const SpriteRef& shown = frames.GetGameObject().GetComponent<SpriteRenderer>()->GetSprite();
    ASSERT_TRUE(shown) << when;
    const PixelImage picture = DrawPlaceholder(*shown);
    size_t white = 0;
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
      white += picture.rgba[i] == 255 && picture.rgba[i + 1] == 255 && picture.rgba[i + 2] == 255;
    EXPECT_EQ(white, 0u) << shown->name << " " << when << ": a number painted in white";
  };
  engine.StepSeconds(2);  // in after 1.25 s, the doors open over three frames
  ASSERT_TRUE(bus);
  EXPECT_EQ(frames.GetGameObject().GetComponent<SpriteRenderer>()->GetSprite(), bus->_OpenSprs.back());
  shownHasNoNumber("doors open");
  ASSERT_TRUE(StepUntil([&bus] { return bus && bus->crashed; }, 8));
  engine.StepSeconds(0.5);
  ASSERT_TRUE(bus);
  shownHasNoNumber("crashed");
  // The door opening is seen: each frame differs from the one before it.
  const PixelImage closed = DrawPlaceholder(*SpriteLibrary::Get("bus"));
  std::vector<uint8_t> before = closed.rgba;
  for (const SpriteRef& frame : bus->_OpenSprs) {
    const PixelImage picture = DrawPlaceholder(*frame);
    EXPECT_NE(picture.rgba, before) << frame->name;
    before = picture.rgba;
  }
}

// The lobby covers the race scene and the in-game controls whole: the home
// button, the helmet button and the race's score behind it change nothing of
// what the screen shows.
TEST_F(RivalsSessionTest, TheLobbysCoverHidesTheControlsAndTheScoreBehindIt) {
  ASSERT_TRUE(EnterRace());
  ASSERT_TRUE(FillLobby());
  SetPanel(Ui().helmetButton, true);  // whether the race shows it or not
  const PixelImage covered = RenderOffscreen(engine);
  for (GameObject* behind : {Ui().HomeButton.Get(), Ui().helmetButton.Get(), engine.Find("Score")}) {
    ASSERT_TRUE(behind && behind->ActiveInHierarchy());
    behind->SetActive(false);
    const PixelImage without = RenderOffscreen(engine);
    behind->SetActive(true);
    ASSERT_EQ(without.rgba.size(), covered.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < covered.rgba.size(); ++i) differing += covered.rgba[i] != without.rgba[i];
    EXPECT_EQ(differing, 0u) << behind->GetName() << " shows through the cover";
  }
}

// The race has no helmet: a pipe always ends the race bird's run. Its
// interface shows the home button but no helmet button and no worn helmet,
// so no helmet is spent or worn in it; one worn from a classic round stays
// worn, unspent, for the next classic round. With or without one worn.
class RivalsHelmetTest : public RivalsSessionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RivalsHelmetTest, TheRaceNeitherSpendsNorWearsAHelmetAndTheNextClassicRoundKeepsItsOwn) {
  const bool worn = GetParam();
  GameConstants::UpdateHelmetCount(3);
  if (worn) {
    ASSERT_TRUE(PlayClassic());
    ASSERT_TRUE(Click("HelmetButton"));
    ASSERT_EQ(GameConstants::helmetOn, 1);
    ASSERT_TRUE(Click("HomeButton") && ReachScene("Home") && ReachHome());
  }
  const int helmets = GameConstants::helmetsCount;
  const int on = GameConstants::helmetOn;
  auto expectNoHelmet = [&](const char* when) {
    EXPECT_TRUE(Shown(Ui().HomeButton)) << when;
    EXPECT_FALSE(Shown(Ui().helmetButton)) << when;
    EXPECT_FALSE(Click("HelmetButton")) << when;
    engine.Step();
    GameObject* badge = engine.FindIncludingInactive("HelmetBadge");
    EXPECT_FALSE(badge && badge->ActiveInHierarchy()) << when << ": a worn helmet shown";
    EXPECT_EQ(GameConstants::helmetsCount, helmets) << when;
    EXPECT_EQ(GameConstants::helmetOn, on) << when;
  };
  ASSERT_TRUE(EnterRace());
  engine.Step();
  expectNoHelmet("in the lobby");
  ASSERT_TRUE(FillLobby());
  ASSERT_TRUE(Click("StartButton"));
  engine.Step();
  expectNoHelmet("on the bus");
  LeaveTheBus();
  Fly([] { return false; }, 1);
  expectNoHelmet("in flight");
  ASSERT_TRUE(StepUntil([] { return !GameController::RoundIsPlaying(); }, 10));
  ASSERT_TRUE(ReachScene("Home", 5) && ReachHome());

  ASSERT_TRUE(PlayClassic());
  ASSERT_TRUE(StepUntil([this] { return Shown(Ui().helmetButton); }, 1));
  engine.StepFrames(2);
  EXPECT_EQ(GameConstants::helmetsCount, helmets);
  EXPECT_EQ(GameConstants::helmetOn, on);
  auto* bird = engine.FindObjectOfType<Original::Player>();
  ASSERT_TRUE(bird && bird->helmet);
  EXPECT_EQ(bird->helmet->ActiveInHierarchy(), worn) << "the classic bird wears only the kept helmet";
}

INSTANTIATE_TEST_SUITE_P(Worn, RivalsHelmetTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "FromAClassicRound" : "None");
});

// Each way a race ends leads home the same way: the scene loaded once, only
// an ended race's advert counted, also when home is pressed before the race
// returns home by itself.
enum class RaceEnd { Finish, Death, HomeButton, DeathThenHome };

class RivalsEndTest : public RivalsSessionTest, public ::testing::WithParamInterface<RaceEnd> {};

TEST_P(RivalsEndTest, TheRaceEndsOnTheHomeScreenWithItsBarsAndCountsNothing) {
  StartAndLeaveTheBus();
  ExpectHomeInterfaceGone();
  switch (GetParam()) {
    case RaceEnd::Finish:
      ASSERT_TRUE(Fly([this] { return Bird().finished || Bird().IsDead(); }, 30));
      ASSERT_TRUE(Bird().finished) << "the scripted player fell at " << ScoreController::CurrentScore();
      break;
    case RaceEnd::Death:
      ASSERT_TRUE(StepUntil([this] { return Bird().IsDead(); }, 6));
      break;
    case RaceEnd::HomeButton:
      Fly([] { return false; }, 1);
      ASSERT_TRUE(Click("HomeButton"));
      break;
    case RaceEnd::DeathThenHome:
      ASSERT_TRUE(StepUntil([this] { return Bird().IsDead(); }, 6));
      engine.StepSeconds(0.3);
      ASSERT_TRUE(Click("HomeButton"));
      break;
  }
  EXPECT_FALSE(GameController::RoundIsPlaying());
  ASSERT_TRUE(ReachScene("Home", 5) && ReachHome());
  engine.StepSeconds(2);
  ExpectHomeWithNothingCounted();
  EXPECT_EQ(Loaded("Rivals"), 1);
  EXPECT_EQ(Loaded("Home"), 2) << "launch, then one return";
  EXPECT_EQ(GameConstants::adsDeathCounter, GetParam() == RaceEnd::HomeButton ? 0 : 1);
}

// One race from launch to its end, the physics skipping idle turn searches or not.
class RivalsRaceRun : public RivalsSessionTest {
 public:
  RivalsRaceRun(bool skipping, uint32_t seed = kSeed) : seed_(seed) {
    PhysicsSystem::Of(engine).SetTurnSearchSkipping(skipping);
  }
  void TestBody() override {}
  // The state of every body and collider after each frame of the race. With
  // knockOuts every computer bird is left, from its release on, as a knock-out
  // leaves it: it never flaps and falls to the ground.
  std::vector<uint64_t> Trace(bool knockOuts = false) {
    std::vector<uint64_t> trace;
    Random::InitState(seed_);
    if (!LaunchHome() || !EnterRace() || !FillLobby() || !Click("StartButton")) {
      ADD_FAILURE() << "the race did not start";
      return trace;
    }
    if (knockOuts)
      for (const Handle<AI>& bird : Race().allAI) bird->noMoreJumping = true;
    LeaveTheBus();
    if (HasFatalFailure()) return trace;
    Fly(
        [&] {
          trace.push_back(testing::BodyChecksum::Of(engine));
          skipped = std::max(skipped, PhysicsSystem::Of(engine).SkippedTurnSearches());
          return Bird().finished || Bird().IsDead();
        },
        30);
    finished = Bird().finished;
    return trace;
  }
  static constexpr uint32_t kSeed = 20240611;
  int skipped = 0;  // the most turn searches skipped in one step
  bool finished = false;

 private:
  uint32_t seed_;
};

TEST(RivalsRace, RunsToTheBitTheSameWithTheBirdsTurnSearchesSkipped) {
  std::vector<uint64_t> searched, skipping;
  {
    RivalsRaceRun run(false);
    searched = run.Trace();
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.skipped, 0);
  }
  RivalsRaceRun run(true);
  skipping = run.Trace();
  EXPECT_TRUE(run.finished);
  EXPECT_GT(run.skipped, 40) << "the field's turn searches are skipped while it is clear of the pipes";
  ASSERT_EQ(skipping.size(), searched.size());
  for (size_t frame = 0; frame < searched.size(); ++frame) ASSERT_EQ(skipping[frame], searched[frame]) << frame;
}

// The field knocked out as it leaves the bus falls onto the scrolling ground
// and lies on it, across two tiles where a bird lands on a seam.
TEST(RivalsRace, AFieldKnockedOutOnReleaseRunsToTheBitTheSameWithTheTurnSearchesSkipped) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    std::vector<uint64_t> searched;
    {
      RivalsRaceRun run(false, seed);
      searched = run.Trace(true);
    }
    RivalsRaceRun run(true, seed);
    const std::vector<uint64_t> skipping = run.Trace(true);
    EXPECT_GT(run.skipped, 40) << "the falling field's turn searches are skipped while it is clear of everything";
    ASSERT_EQ(skipping.size(), searched.size());
    for (size_t frame = 0; frame < searched.size(); ++frame) ASSERT_EQ(skipping[frame], searched[frame]) << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, RivalsEndTest,
                         ::testing::Values(RaceEnd::Finish, RaceEnd::Death, RaceEnd::HomeButton, RaceEnd::DeathThenHome),
                         [](const ::testing::TestParamInfo<RaceEnd>& info) {
                           switch (info.param) {
                             case RaceEnd::Finish: return std::string("Finish");
                             case RaceEnd::Death: return std::string("Death");
                             case RaceEnd::HomeButton: return std::string("HomeButton");
                             case RaceEnd::DeathThenHome: return std::string("DeathThenHome");
                           }
                           return std::string();
                         });

}  // namespace
}  // namespace tuvari::test
