/*
 * Fills the Home scene with a tagged orthographic camera, two cloud sprites and an object carrying
 * the offline earnings component.
 */
#include "scenes/home_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "meta/offline_earnings_manager.h"
#include "scenes/scene_layout.h"
#include "scenes/screen_fitting.h"

namespace tuvari {
namespace {

// Returns the renderer rather than the object, so a caller can go on adjusting what was placed, as
// the smaller cloud does with its scale.
SpriteRenderer& Place(Engine& engine, const char* name, const char* sprite, Vector3 at, int order) {
  GameObject* object = engine.CreateObject(name);
  object->GetTransform().SetLocalPosition(at);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSpriteByName(sprite);
  renderer->SetSortingOrder(order);
  return *renderer;
}

}  // namespace

// The camera frames the world like the game scenes, so the demo flight's
// pipes, ground and bird sit where a round has them.
void BuildHomeScene(Engine& engine) {
  using L = SceneLayout;
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->GetTransform().SetPosition({0, L::kCameraY, L::kCameraZ});
  auto* view = camera->AddComponent<Camera>();
  view->SetOrthographicSize(L::kCameraHalfHeight);
  view->SetBackgroundColor(Color{0.56f, 0.83f, 0.95f});
  // Comes after the Camera is added and given its position and half height, so the fitting gets a
  // fully set up object.
  ScreenFitting::FitCamera(*camera);

  // Both clouds share z 0, so the sorting order of -10 is what keeps them behind sprites with a
  // higher order.
  Place(engine, "Cloud", "cloud", {-2.5f, 14, 0}, -10);
  Place(engine, "Cloud Small", "cloud", {2.8f, 11, 0}, -10).GetTransform().SetLocalScale({0.6f, 0.6f, 1});
  engine.CreateObject("OfflineEarningsManager")->AddComponent<OfflineEarningsManager>();
}

}  // namespace tuvari
