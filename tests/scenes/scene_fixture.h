#pragma once
#include <gtest/gtest.h>

#include <string>

#include "gameplay/og_pipe_spawner.h"
#include "gameplay/original_pipe_spawner.h"
#include "gameplay/pipe_pair.h"
#include "gameplay/instant_start.h"
#include "scenes/build_order.h"
#include "scenes/game_scenes.h"
#include "tests/scenes/scripted_flight.h"
#include "tests/gameplay/round_fixture.h"

namespace tuvari::test {

// The game's build order, its game scenes loaded straight away with the round
// services of the start-up scene kept across loads.
class GameSceneTest : public RoundTest {
 protected:
  // Held: each loaded round waits for the test to play it instead of starting with its scene.
  enum class RoundStart { WithScene, Held };
  void SetUpScenes(RoundStart start = RoundStart::WithScene) {
    BuildOrder::Register(engine);
    if (start == RoundStart::Held)
      engine.Scenes().sceneLoaded.Add([this](const Scene&) {
        for (InstantStart* starter : engine.FindObjectsOfType<InstantStart>(true)) starter->instantStart = false;
      });
  }
  // Loads a scene: built at the end of one frame, started in the next.
  void Enter(const std::string& name) {
    engine.Scenes().LoadScene(name);
    engine.StepFrames(2);
  }
  std::string Active() { return engine.Scenes().GetActiveScene().GetName(); }
  GameObject& Find(const char* path) {
    GameObject* found = engine.FindIncludingInactive(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  GameController& Controller() { return *GameController::inst; }
  Original::Player& Bird() { return *Find("Bird").GetComponent<Original::Player>(); }
  // The bird the scripted player flies: the round scenes' "Bird", the race's "Player".
  std::string flownBird = "Bird";
  PlayerParent& FlownBird() { return *Find(flownBird.c_str()).GetComponent<PlayerParent>(); }
  int Score() { return ScoreController::CurrentScore(); }

  // One frame of the scripted player.
  void FlyOneFrame() {
    if (ScriptedFlight::WantsTap(engine, FlownBird())) Tap();
    engine.Step();
  }
  // Flies until the condition holds or the seconds are up; true when it held.
  template <class Pred>
  bool FlyUntil(Pred done, double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      FlyOneFrame();
    }
    return done();
  }
  // Steps without taps until the round controller's round ends.
  bool FallUntilDead(double seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && Controller().IsGamePlaying(); ++i) engine.Step();
    return !Controller().IsGamePlaying();
  }
};

}  // namespace tuvari::test
