/*
 * Builds a bare round: a camera tagged as the main one, and one object with the game controller
 * set to the caller's type, the score controller and the instant start switched on.
 */
#include "engine/render/camera.h"
#include "gameplay/instant_start.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {

void BuildTestRoundScene(Engine& engine, Enums::GameTypes type) {
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->AddComponent<Camera>();
  GameObject* round = engine.CreateObject("GameController");
  round->AddComponent<GameController>()->_GameType = type;
  round->AddComponent<ScoreController>();
  round->AddComponent<InstantStart>()->instantStart = true;
}

}  // namespace tuvari::test
