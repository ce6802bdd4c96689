/*
 * Assembles the home screen's demo under one root object: controller, object pool, pipes, ground,
 * bird and start object. The template pairs a name with BuildDemo, which creates the parts through
 * small helpers and connects them by pointers. The ground tiles need a spawner that is created
 * after them, so the two are joined by a shared handle.
 */
#include "scenes/home_demo.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_library.h"
#include "foundation/object_pool.h"
#include "foundation/simple_sprite_manager.h"
#include "foundation/sprite_animation.h"
#include "gameplay/background_spawner.h"
#include "gameplay/game_controller.h"
#include "gameplay/menu_ai.h"
#include "gameplay/menu_start.h"
#include "gameplay/pipe_spawner_menu.h"
#include "gameplay/tags.h"
#include "scenes/round_templates.h"
#include "scenes/scene_layout.h"
#include "scenes/scene_parts.h"

namespace tuvari {
namespace {

using L = SceneLayout;

// At 12 frames a second, the four-step flap cycle lasts a third of a second.
constexpr float kBirdFps = 12;

ObjectPooling& AddPool(GameObject& root, const std::shared_ptr<Handle<BackgroundSpawner>>& ground) {
  auto* pool = SceneParts::Child(root, "ObjectPooling", {0, 0, 0}).AddComponent<ObjectPooling>();
  // The two lists match by position: the pipe pair goes with the first amount, the ground tile
  // with the second. BuildDemo also takes the first entry as its pipes, so the pair must stay in
  // front.
  pool->_PrefabsToPool = {RoundTemplates::MenuPipePair(Color::White()),
                          RoundTemplates::GroundTile(Color::White(), ground)};
  pool->_AmountToCreate = {L::kPipePairsPooled, L::kGroundTilesPooled};
  return *pool;
}

BackgroundSpawner& AddGround(GameObject& root) {
  GameObject& parent = SceneParts::Child(root, "GroundParent", {0, 0, 0});
  auto* spawner = SceneParts::Child(root, "GroundSpawner", {0, 0, 0}).AddComponent<BackgroundSpawner>();
  spawner->_GroundParent = &parent;
  // Has to name the same template the pool was given for ground tiles.
  spawner->_Ground = RoundTemplates::kGround;
  spawner->_GroundY = L::GroundCenterY();
  spawner->_AmountOnStart = L::kGroundTilesOnStart;
  spawner->_StartingX = L::kGroundStartX;
  spawner->_Offset = L::kGroundWidth / 2;
  return *spawner;
}

// Waits kinematic for the start; its wings are the first animator among its children.
MenuAI& AddBird(GameObject& root) {
  GameObject& bird = SceneParts::Child(root, HomeDemo::kBird, {L::kBirdX, L::kBirdY, 0});
  bird.SetTag(Tags::Player);
  // The sprite orders rise from body to wing to helmet, one step apart, so the three parts keep a
  // fixed layering.
  SceneParts::AddSprite(bird, "bird", L::kBirdOrder);
  auto* body = bird.AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  body->SetMass(1);
  body->SetFixedRotation(true);
  bird.AddComponent<BoxCollider2D>()->SetSize({1.5f, 1.1f});
  GameObject& wing = SceneParts::Child(bird, "Wing", {-0.2f, 0, 0});
  SceneParts::AddSprite(wing, "bird_wing_1", L::kBirdOrder + 1);
  auto* wings = wing.AddComponent<SpriteAnimation>();  // its frames come from the sprite manager
  wings->SetFps(kBirdFps);
  wings->Loop = true;
  GameObject& helmet = SceneParts::Child(bird, "Helmet", {0, 0.55f, 0});
  SceneParts::AddSprite(helmet, "helmet", L::kBirdOrder + 2);
  // The helmet starts hidden. The bird's MenuAI gets a pointer to it below, so the object must
  // exist even while it is not shown.
  helmet.SetActive(false);
  auto* ai = bird.AddComponent<MenuAI>();
  ai->helmet = &helmet;
  return *ai;
}

// The demo bird's flap cycle: frames 0, 1, 2, 1 of the wing.
void AddBirdSprites(GameObject& root) {
  auto* sprites = SceneParts::Child(root, "SimpleSpriteManager", {0, 0, 0}).AddComponent<SimpleSpriteManager>();
  sprites->spriteSets.push_back(
      {SpriteLibrary::Get("bird_wing_0"), SpriteLibrary::Get("bird_wing_1"), SpriteLibrary::Get("bird_wing_2")});
}

void BuildDemo(GameObject& root) {
  SceneParts::Child(root, "GameController", {0, 0, 0}).AddComponent<GameController>()->_GameType =
      Enums::GameTypes::Original;
  // Created empty because the ground tile template needs it before the spawner exists. The
  // template holds the same shared handle, so the assignment further down reaches it as well; a
  // separate handle would stay empty.
  auto ground = std::make_shared<Handle<BackgroundSpawner>>();
  ObjectPooling& pool = AddPool(root, ground);
  GameObject& pipes = SceneParts::Child(root, "PipeParent", {L::kPipeParentX, 0, 0});
  auto* spawner = SceneParts::Child(root, "PipeSpawnerMenu", {0, 0, 0}).AddComponent<PipeSpawnerMenu>();
  spawner->_PipeParent = &pipes;
  // Taken from the pool's own list, so the spawner refers to the very template the pool was set up
  // with.
  spawner->_Pipes = pool._PrefabsToPool.front();
  *ground = &AddGround(root);
  AddBirdSprites(root);
  // The spawner gets its bird last, once the sprite manager that supplies the wing frames has been
  // added.
  spawner->_MenuAI = &AddBird(root);
  SceneParts::Child(root, "MenuStart", {0, 0, 0}).AddComponent<MenuStart>();
}

}  // namespace

// Nothing is created here; the template just carries the function that builds the demo.
ObjectTemplate HomeDemo::Template() { return ObjectTemplate{kName, BuildDemo}; }

}  // namespace tuvari
