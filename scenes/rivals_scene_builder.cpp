/*
 * Builds the Rivals scene by creating its objects one after another and joining them through plain
 * pointers. Camera, controller, score, background, ground, canvas and wind come from inherited
 * steps, while the pool, the pipes and the bird get versions made for the race. A step often
 * leaves a member such as race_, pool_, canvas_ or bird_ for a later one, so moving a step can
 * pass on a null pointer. The bus, the birds and the pooled pipes are handed over as templates,
 * and the bars and the wind are switched off and listed with the race controller.
 */
#include "scenes/rivals_scene_builder.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/text.h"
#include "foundation/object_pool.h"
#include "gameplay/ai_setup.h"
#include "gameplay/rivals_controller.h"
#include "gameplay/rivals_pipe_spawner.h"
#include "gameplay/rivals_player.h"
#include "gameplay/score_controller1.h"
#include "gameplay/tags.h"
#include "player/config.h"
#include "scenes/button_feel.h"
#include "scenes/rivals_layout.h"
#include "scenes/rivals_templates.h"
#include "scenes/round_templates.h"
#include "scenes/scene_layout.h"
#include "scenes/scene_parts.h"
#include "scenes/ui_kit.h"

namespace tuvari {
namespace {

using L = SceneLayout;
using R = RivalsLayout;

}  // namespace

RivalsSceneBuilder::RivalsSceneBuilder(Engine& engine, SceneTheme theme) : RoundSceneBuilder(engine, theme) {}

void RivalsSceneBuilder::Build() {
  MakeCamera();
  MakeController();
  MakeRace();  // after the controller, whose creation clears the round events it joins
  MakeRacePool();
  MakeScore();
  MakeBackground();
  StartWithRace(*bars_);
  MakeCourse();
  MakeGround();
  MakePlayer();
  MakeCanvas();
  MakeRacePanels();
  // Copies bird_ and the helmet badge into the wind spawner, so the player and the canvas must be
  // made before it.
  MakeWindAndHelmetHook();
  StartWithRace(*wind_);
  IgnoreFieldContacts();
  MakeLobby();
}

void RivalsSceneBuilder::MakeRace() {
  race_ = engine_.CreateObject("RivalsController")->AddComponent<RivalsController>();
  race_->_AI = RivalsTemplates::ComputerBirds();
  race_->_Players = RivalsTemplates::PlayerSkins();
  // One zero vector per skin, which is why the skin list is filled first: three skins give three
  // entries.
  race_->localPos.assign(race_->_Players.size(), Vector3::Zero());
  race_->bus = RivalsTemplates::Bus();
  race_->_CharactersUI = RivalsTemplates::CharactersPanel();
}

void RivalsSceneBuilder::MakeRacePool() {
  pool_ = engine_.CreateObject("ObjectPooling")->AddComponent<ObjectPooling>();
  // The amounts below line up with these templates by position: pipe pairs, the first pipe, ground
  // tiles. The ordinary pipe pair must stay at the front, because MakeCourse takes it from there
  // for the spawner.
  pool_->_PrefabsToPool = {RoundTemplates::PipePair(PipeStyle::Rivals, theme_.pipes),
                           RoundTemplates::PipePair(PipeStyle::Rivals, theme_.pipes, Rivals::PipeSpawner::kFirstPipe),
                           GroundTemplate()};
  pool_->_AmountToCreate = {R::kPipePairsPooled, R::kFirstPipesPooled, L::kGroundTilesPooled};
}

void RivalsSceneBuilder::MakeCourse() {
  GameObject* parent = engine_.CreateObject("PipeParent");
  parent->GetTransform().SetPosition({R::kPipeParentX, 0, 0});
  // The finish is a single live object that waits switched off, not a pooled copy, and the spawner
  // keeps a pointer to it.
  GameObject* finish = engine_.CreateObject("FinishPipe");
  RoundTemplates::BuildFinishPipe(*finish, PipeStyle::Rivals);
  finish->SetActive(false);
  auto* spawner = engine_.CreateObject("PipeSpawner")->AddComponent<Rivals::PipeSpawner>();
  spawner->_PipeParent = parent;
  spawner->_Pipes = pool_->_PrefabsToPool.front();
  spawner->_FinishPipe = finish;
}

// Gives the player's object its body, collider and script but no bird sprite; the looks are the
// skin templates handed to the race in MakeRace.
void RivalsSceneBuilder::MakePlayer() {
  GameObject* bird = engine_.CreateObject("Player");
  bird->SetTag(Tags::Player);
  bird->SetLayer(R::kPlayerLayer);
  bird->GetTransform().SetPosition({L::kBirdX, L::kBirdY, 0});
  bird->AddComponent<SortingGroup>()->SetSortingOrder(R::kSeatedPlayerOrder);
  auto* body = bird->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);  // rides the bus
  body->SetMass(1);
  body->SetFixedRotation(true);
  body->SetGravityScale(Config::Player::_PlayerGravity);  // the race raises no OnPlay to set it
  bird->AddComponent<BoxCollider2D>()->SetSize({1.5f, 1.1f});
  auto* player = bird->AddComponent<Rivals::Player>();
  player->_Clips = SceneParts::BirdClips();
  player->_Confetti = &SceneParts::Confetti(*bird, L::kBirdOrder + 3);
  // Created at the scene's root and not under the bird, so it inherits neither the bird's
  // transform nor its sorting group.
  GameObject* rekt = engine_.CreateObject("Rekt");
  SceneParts::AddSprite(*rekt, "rekt", R::kRektOrder);
  rekt->SetActive(false);
  player->_Rekt = rekt;
  race_->_Player = bird;
  // bird_ has the base type PlayerParent, which lets the inherited wind step take this player just
  // as it takes the ordinary bird.
  bird_ = player;
}

void RivalsSceneBuilder::MakeRacePanels() {
  race_->_AIPanel = &UiKit::Hidden(UiKit::Fill(engine_, "AIPanel", canvas_));
}

// The rules go by layer number, so they also cover rivals created later: their template puts
// kRivalBirdLayer on the root.
void RivalsSceneBuilder::IgnoreFieldContacts() {
  PhysicsSystem& physics = PhysicsSystem::Of(engine_);
  physics.IgnoreLayerCollision(R::kRivalBirdLayer, R::kRivalBirdLayer);
  physics.IgnoreLayerCollision(R::kRivalBirdLayer, R::kPlayerLayer);
  physics.IgnoreLayerCollision(R::kRivalBirdLayer, R::kBusLayer);
  physics.IgnoreLayerCollision(R::kPlayerLayer, R::kBusLayer);
}

void RivalsSceneBuilder::MakeLobby() {
  // A canvas of its own at order 30, above the race's canvas, which MakeCanvas creates at -1.
  GameObject& canvas = UiKit::ScaledCanvas(engine_, "LobbyCanvas", R::kLobbyCanvasOrder);
  GameObject& lobby = UiKit::Fill(engine_, "Lobby", &canvas);
  // Opaque: nothing of the race's score or of the in-game controls shows through.
  UiKit::AddImage(lobby, "", Color{0.1f, 0.14f, 0.24f});
  auto* setup = lobby.AddComponent<AISetup>();
  setup->birdPrefab = RivalsTemplates::LobbyBird();

  GameObject& counter = UiKit::Node(engine_, "Counter", &lobby, {0.5f, 1}, {0, -240}, {600, 180});
  auto* row = counter.AddComponent<HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childAlignment = Alignment::MiddleCenter;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  auto* count = counter.AddComponent<ScoreController1>();
  count->_ScoreContainer = &counter;
  count->digitPrefab = RoundTemplates::Digit();
  // The index is the digit itself, so entry 7 must hold the picture of a 7.
  for (int d = 0; d < 10; ++d) count->digitSprites[static_cast<size_t>(d)] = SpriteLibrary::Digit(d);

  // Start slots at the sides (0 and 1 on the right, their icons mirrored), landing spots in the middle.
  const Vector2 slots[] = {{400, -760}, {400, -600}, {-400, -760}, {-400, -600}};
  const Vector2 spots[] = {{-300, 120}, {-100, 240}, {100, 120}, {300, 240}};
  for (int i = 0; i < 4; ++i) {
    // Both lists grow in the same pass, so a slot and a spot share an index: slot 0 at (400, -760)
    // goes with spot 0 at (-300, 120), across the middle of the screen.
    setup->contentParent.emplace_back(
        &UiKit::Node(engine_, "Slot" + std::to_string(i), &lobby, {0.5f, 0.5f}, slots[i], {96, 72}));
    setup->jumpTo.emplace_back(&UiKit::Node(engine_, "Spot" + std::to_string(i), &lobby, {0.5f, 0.5f}, spots[i], {96, 72}));
  }
  setup->Button = &UiKit::AddButton(engine_, "StartButton", &lobby, "button_play", "", {0.5f, 0}, {0, 400}, {440, 440});
  AddFeel(*setup->Button.Get());  // no guard: the lobby switches it on at 100 and off at the start
  Text& banner = UiKit::AddLabel(engine_, "TapToBegin", &lobby, "Tap to begin", 64, {0.5f, 0}, {0, 720}, {920, 120});
  banner.SetColor(Color::White());
  setup->TapToBegin = &UiKit::Hidden(banner.GetGameObject());
}

// Needs race_, so MakeRace must have run. Entries join the list in call order: the bars, then the
// wind.
void RivalsSceneBuilder::StartWithRace(GameObject& object) {
  object.SetActive(false);
  race_->spawners.emplace_back(&object);
}

}  // namespace tuvari
