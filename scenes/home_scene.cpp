#include "scenes/home_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/game_controller.h"

namespace tuvari {
namespace {

SpriteRenderer& Place(Engine& engine, const char* name, const char* sprite, Vector3 at, int order) {
  GameObject* object = engine.CreateObject(name);
  object->GetTransform().SetLocalPosition(at);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSpriteByName(sprite);
  renderer->SetSortingOrder(order);
  return *renderer;
}

}  // namespace

void BuildHomeScene(Engine& engine) {
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->GetTransform().SetPosition({0, 0, -10});
  auto* view = camera->AddComponent<Camera>();
  view->SetOrthographicSize(10);
  view->SetBackgroundColor(Color{0.56f, 0.83f, 0.95f});

  Place(engine, "Cloud", "cloud", {-2.5f, 6.5f, 0}, -10);
  Place(engine, "Cloud Small", "cloud", {2.8f, 4.2f, 0}, -10).GetTransform().SetLocalScale({0.6f, 0.6f, 1});
  SpriteRenderer& ground = Place(engine, "Ground", "ground", {0, -8.4f, 0}, 5);
  ground.SetDrawMode(SpriteDrawMode::Tiled);
  ground.SetSize({14, 3.2f});

  // The demo flight's round controller: never classic, so no death here promotes a rank.
  engine.CreateObject("GameController")->AddComponent<GameController>()->_GameType = Enums::GameTypes::Original;
}

}  // namespace tuvari
