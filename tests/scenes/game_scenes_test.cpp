/*
 * Checks the round scenes: their build order, what each holds on entry, and how a round runs, ends
 * and leads to the next. A test puts its seed, preferences and quest state in place, calls
 * SetUpScenes, then Enter with a scene name, and moves time with the flying, falling and stepping
 * helpers. With RoundStart::Held the round does not play on entry, so a scene can be looked at
 * while at rest; otherwise it starts with the scene. Results are read from live objects, from
 * statics that outlast a scene load, and from the saved profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "engine/ui/image.h"
#include "gameplay/background_spawner.h"
#include "gameplay/bar_spawner.h"
#include "gameplay/death_cycles.h"
#include "gameplay/instant_start.h"
#include "gameplay/wind_spawner.h"
#include "player/local_save.h"
#include "player/preference_keys.h"
#include "tests/scenes/scene_fixture.h"

namespace tuvari::test {
namespace {

TEST_F(GameSceneTest, TheBuildOrderKeepsStartUpHomeAndTheClassicSceneInFrontOfTheWorldsAndTheRace) {
  SetUpScenes();
  const std::vector<std::string> order = {"Startup", "Home",      "Trophy", "OG",    "Retro",
                                          "Forest",  "SteamPunk", "Cactus", "Rivals"};
  ASSERT_EQ(engine.Scenes().SceneCountInBuild(), static_cast<int>(order.size()));
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(engine.Scenes().BuildIndexOf(order[i]), static_cast<int>(i)) << order[i];
  // "Home" has a place in the build order but is no round scene, so the builder has to answer
  // false for it.
  EXPECT_FALSE(BuildGameScene(engine, "Home"));
}

class EachScene : public GameSceneTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(EachScene, BuildsItsRoundInWakingOrderAndShowsIt) {
  SetUpScenes(RoundStart::Held);
  Enter(std::string(GetParam()));
  const bool classic = GetParam() == "Trophy";
  EXPECT_EQ(Controller()._GameType, classic ? Enums::GameTypes::RealOG : Enums::GameTypes::Original);
  EXPECT_EQ(Controller()._Player.Get(), &Find("Bird"));
  // The handlers made after the controller and the pool survived their clearing.
  EXPECT_FALSE(GameController::OnPlay.IsEmpty());
  EXPECT_FALSE(GameController::OnDeath.IsEmpty());
  // The two spawners exclude each other: the classic one exists in "Trophy" alone, the other in
  // the remaining scenes. One left over from the wrong kind of round fails one of these two lines.
  EXPECT_EQ(classic, static_cast<bool>(OGPipeSpawner::inst));
  EXPECT_EQ(!classic, static_cast<bool>(Original::PipeSpawner::inst));
  EXPECT_EQ(Find("PipeParent").GetTransform().GetChildCount(), 9);
  EXPECT_EQ(Find("GroundParent").GetTransform().GetChildCount(), 4);
  // The finish pipe is part of the scene from the start but inactive until it is needed.
  EXPECT_FALSE(Find("FinishPipe").ActiveSelf());
  EXPECT_EQ(Find("Bird").GetTag(), Tags::Player);
  EXPECT_EQ(Find("Bird").GetComponent<Rigidbody2D>()->GetMass(), 1.0f);
  EXPECT_EQ(Find("Canvas/Score").GetTransform().GetChildCount(), 1);  // "0"
  EXPECT_NE(Find("Wind").GetComponent<WindSpawner>(), nullptr);
  EXPECT_NE(Find("Bars").GetComponent<BarSpawner>(), nullptr);
  EXPECT_NE(Find("DeathCycles").GetComponent<DeathCycles>(), nullptr);
  EXPECT_FALSE(Controller().IsGamePlaying());

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 16);
  for (const char* shown : {"Bird", "GroundParent", "Bars"}) {
    bool visible = false;
    // One visible sprite is enough for each of the three, since parts of the ground or the bars
    // may lie outside the view.
    for (SpriteRenderer* sprite : Find(shown).GetComponentsInChildren<SpriteRenderer>())
      visible = visible || sprite->IsVisibleFrom(*camera);
    EXPECT_TRUE(visible) << shown;
  }
  // The pairs wait just past the right edge until the round plays.
  for (SpriteRenderer* sprite : Find("PipeParent").GetComponentsInChildren<SpriteRenderer>())
    EXPECT_FALSE(sprite->IsVisibleFrom(*camera));
  // The round was held on entry, so it is started by hand here; the second that follows gives the
  // first pair time to scroll into view.
  Controller().PlayGame();
  engine.StepSeconds(1);
  bool pipeInView = false;
  for (SpriteRenderer* sprite : Find("PipeParent").GetComponentsInChildren<SpriteRenderer>())
    pipeInView = pipeInView || sprite->IsVisibleFrom(*camera);
  EXPECT_TRUE(pipeInView);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachScene, ::testing::ValuesIn(kRoundSceneNames),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                           // GoogleTest puts this into the test's name and takes only letters,
                           // digits and underscores, each name once. A scene name with a space or
                           // a hyphen would not do.
                           return std::string(info.param);
                         });

TEST_F(GameSceneTest, TheRoundStartsWithTheSceneAndTheBirdFlapsOnTaps) {
  SetUpScenes();
  Enter("Trophy");
  EXPECT_TRUE(Controller().IsGamePlaying());
  EXPECT_EQ(Score(), 0);
  // Counted before the 20 frames without a tap, so a flap that came by itself during them would
  // break the sum as well.
  const int flaps = Played("flap");
  engine.StepFrames(20);
  Tap();
  engine.Step();
  EXPECT_EQ(Played("flap"), flaps + 1);
}

// The scripted classic run: seeded pipes, the scripted player through a few
// openings, then no more taps until the ground ends the run.
TEST_F(GameSceneTest, AScriptedClassicRunScoresDiesAndKeepsItsBookkeeping) {
  // Seeded before the scene is built, so that the openings are the same in each run and the
  // scripted player meets a course it can fly.
  Random::InitState(20240607);
  SetUpScenes();
  Enter("Trophy");
  // The flight also stops when the round does, so a crash does not use up the 20 s. The next line
  // tells the two endings apart.
  ASSERT_TRUE(FlyUntil([&] { return Score() >= 4 || !Controller().IsGamePlaying(); }, 20));
  ASSERT_TRUE(Controller().IsGamePlaying()) << "the scripted player hit a pipe at score " << Score();
  const int score = Score();
  EXPECT_GT(Config::_Speed, 7.95f);  // the ramp of score 3 runs
  ASSERT_TRUE(FallUntilDead());
  EXPECT_TRUE(Bird().IsDead());
  EXPECT_EQ(Bird().GetComponent<Rigidbody2D>()->GetBodyType(), RigidbodyType2D::Static);

  // Saved at the death: the best score and the pipes counted while flying.
  const std::map<std::string, std::string> saved = LocalSaveFunctions::Load({App::kProfileKey});
  // Guards the at() below, which throws on a missing key.
  ASSERT_EQ(saved.count(App::kProfileKey), 1u);
  std::optional<JsonValue> json = Json::Parse(saved.at(App::kProfileKey));
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["_BestPipeScoreOG"].get<int>(), score);
  EXPECT_EQ((*json)["_GameTracker"]["TotalPipesPassedOG"]["Value"].get<int>(), score);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::Prefixed(PreferenceKeys::totalPipesPassedOG)), score);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::Prefixed(PreferenceKeys::totalDeaths)), 1);
  engine.StepFrames(2);
  // These are the tracker's live values; the death count reaches the stored profile only with the
  // later save checked at the end.
  EXPECT_EQ(Stat(StatType::TotalDeaths), 1);
  EXPECT_EQ(Stat(StatType::TotalDeathsOG), 1);
  EXPECT_EQ(Stat(StatType::TotalPipesPassed), score);

  // 1 s later the classic branch reloads "Trophy" for the next round.
  Handle<GameController> dead(&Controller());
  // At 60 frames a second the extra 0.05 s is three frames beyond the 1 s wait, room for the
  // reload to happen.
  engine.StepSeconds(1.05);
  EXPECT_EQ(Active(), "Trophy");
  EXPECT_FALSE(dead);  // a new scene, a new controller (its address may be the old one's)
  EXPECT_TRUE(GameController::inst);
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 1);
  EXPECT_EQ(Score(), 0);
  // The death's statistics, queued after its save, go out with the next save.
  engine.SendApplicationFocus(false);
  json = Json::Parse(LocalSaveFunctions::Load({App::kProfileKey}).at(App::kProfileKey));
  EXPECT_EQ((*json)["_GameTracker"]["TotalDeaths"]["Value"].get<int>(), 1);
}

TEST_F(GameSceneTest, GodModeStripsTheScenesPooledPipes) {
  PlayerPrefs::SetInt("GodMode", 1);
  SetUpScenes(RoundStart::Held);
  Enter("Trophy");
  for (PipePair* pair : engine.FindObjectsOfType<PipePair>())
    for (BoxCollider2D* box : pair->GetGameObject().GetComponentsInChildren<BoxCollider2D>(true))
      EXPECT_EQ(box->IsEnabled(), !box->CompareTag(Tags::Pipe));
}

TEST_F(GameSceneTest, AQuestLevelIsWonAtItsFinishPipeAndTheWorldReloadsAtTheNextLevel) {
  Random::InitState(99);
  PlayerPrefs::SetInt("GodMode", 1);  // only the ground can end this flight
  SetUpScenes();
  // -1 stands for "finish not reached"; 0 would already end the flight below. The hook has to note
  // the score at the finish itself, because the world's reload sets it back to 0.
  int scoreAtFinish = -1;
  PlayerHooks::sendPartnerEvent = [&](Enums::GameTaskType, const std::string&) { scoreAtFinish = Score(); };
  Enter("OG");
  // The finish hands off in the frame it is crossed: the world's scene loads at that frame's end.
  FlyUntil([&] { return scoreAtFinish >= 0 || !Controller().IsGamePlaying(); }, 40);
  ASSERT_EQ(scoreAtFinish, 9) << "fell at score " << Score();
  EXPECT_EQ(GameConstants::QuestMode::currentLevel, GameConstants::QuestMode::WorldLevels::level2);
  EXPECT_FALSE(GameConstants::QuestMode::currentLevelCompleted);
  EXPECT_EQ(Profile()._GameLevel, 1);
  EXPECT_EQ(Active(), "OG");
  EXPECT_EQ(GameConstants::adsLevelComplete, 1);
  // The reloaded scene starts its round in the next frame, not in the one that loaded it.
  engine.Step();
  EXPECT_TRUE(Controller().IsGamePlaying());
  EXPECT_EQ(Score(), 0);
}

TEST_F(GameSceneTest, ALostQuestLevelCountsTheDeathAndReplaysTheSameLevel) {
  // World and level are set before the scene is entered, so the round is built for level 3 and a
  // replay can be told from a fresh start.
  GameConstants::QuestMode::currentWorld = Enums::Theme::SteamPunk;
  GameConstants::QuestMode::currentLevel = GameConstants::QuestMode::WorldLevels::level3;
  SetUpScenes();
  Enter("SteamPunk");
  ASSERT_TRUE(FallUntilDead());
  engine.StepSeconds(1.05);
  EXPECT_EQ(Active(), "SteamPunk");
  EXPECT_EQ(GameConstants::QuestMode::deathCount, 1);
  EXPECT_EQ(GameConstants::QuestMode::currentLevel, GameConstants::QuestMode::WorldLevels::level3);
  // A quest death goes into the overall total and the quest's own count, and leaves the classic
  // total alone.
  EXPECT_EQ(GameConstants::totalDeaths, 1);
  EXPECT_EQ(GameConstants::ClassicMode::totalDeathsOG, 0);
}

TEST_F(GameSceneTest, EverySeventhDeathCallsTheAdvertHook) {
  int adverts = 0;
  RoundHooks::showAd = [&] { ++adverts; };
  SetUpScenes();
  Enter("Trophy");
  for (int death = 1; death <= 7; ++death) {
    engine.Step();  // the reloaded scene starts its round
    ASSERT_TRUE(FallUntilDead()) << death;
    engine.StepSeconds(1.05);
    // Checked after each death, so a call that comes early, at the third for example, fails there
    // and not just in the final count.
    EXPECT_EQ(adverts, death == 7 ? 1 : 0) << death;
  }
  // The advert counter starts again from 0 after the seventh death, while the classic death count
  // runs on.
  EXPECT_EQ(GameConstants::adsDeathCounter, 0);
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 7);
}

TEST_F(GameSceneTest, TheDeathCycleDecorAlternatesFromRoundToRound) {
  SetUpScenes(RoundStart::Held);
  Enter("Trophy");
  EXPECT_TRUE(Find("DeathCycles/Decor0").ActiveSelf());
  EXPECT_FALSE(Find("DeathCycles/Decor1").ActiveSelf());
  Enter("Trophy");
  EXPECT_TRUE(Find("DeathCycles/Decor1").ActiveSelf());
  // There are two decors: the first entry shows 0, the second shows 1, and the stored value is
  // then back at 0.
  EXPECT_EQ(Profile()._DeathCycles, 0);
}

TEST_F(GameSceneTest, ALongGodModeRunRampsTheSpeedTwiceAndTheGroundKeepsUp) {
  Random::InitState(5);
  PlayerPrefs::SetInt("GodMode", 1);
  SetUpScenes();
  Enter("Trophy");
  ASSERT_TRUE(FlyUntil([&] { return Score() >= 45 || !Controller().IsGamePlaying(); }, 90));
  ASSERT_EQ(Score(), 45);
  // The condition never holds, so this simply flies on for 7.5 s, enough for the second ramp to
  // end before the speed is read.
  FlyUntil([] { return false; }, 7.5);
  EXPECT_FLOAT_EQ(Config::_Speed, 8.46f);
  GameObject* tile = nullptr;
  // Only a live, active tile will do, as one that is out of use need not move. With several, the
  // last one is taken.
  for (const auto& child : Find("GroundParent").Children())
    if (child->IsAlive() && child->ActiveSelf()) tile = child.get();
  ASSERT_NE(tile, nullptr);
  const float before = tile->GetTransform().GetPosition().x;
  FlyOneFrame();
  // One frame at 8.46 units a second moves the tile 0.141 units. Ground still moving at 7.95 would
  // cover 0.1325 and miss the tolerance of 0.001.
  EXPECT_NEAR(before - tile->GetTransform().GetPosition().x, 8.46f / 60, 1e-3f);
}

}  // namespace
}  // namespace tuvari::test
