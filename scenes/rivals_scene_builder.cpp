#include "scenes/rivals_scene_builder.h"

#include <string>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/object_pool.h"
#include "gameplay/ai_setup.h"
#include "gameplay/rivals_controller.h"
#include "gameplay/rivals_pipe_spawner.h"
#include "gameplay/rivals_player.h"
#include "gameplay/score_controller1.h"
#include "gameplay/tags.h"
#include "player/config.h"
#include "scenes/rivals_layout.h"
#include "scenes/rivals_templates.h"
#include "scenes/round_templates.h"
#include "scenes/scene_layout.h"
#include "scenes/scene_parts.h"

namespace tuvari {
namespace {

using L = SceneLayout;
using R = RivalsLayout;

GameObject& UiChild(Engine& engine, const char* name, GameObject& parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
  GameObject& object = CreateUiObject(engine, name, &parent);
  auto* rect = object.GetComponent<RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

GameObject& Stretched(Engine& engine, const char* name, GameObject& parent) {
  GameObject& object = CreateUiObject(engine, name, &parent);
  auto* rect = object.GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  return object;
}

GameObject& MakeUiCanvas(Engine& engine, const char* name, int order) {
  GameObject* canvas = engine.CreateObject(name);
  canvas->AddComponent<Canvas>()->sortingOrder = order;
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {L::kCanvasWidth, L::kCanvasHeight};
  scaler->matchWidthOrHeight = 0.5f;
  return *canvas;
}

}  // namespace

RivalsSceneBuilder::RivalsSceneBuilder(Engine& engine, SceneTheme theme) : RoundSceneBuilder(engine, theme, {}) {}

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
  MakeWindAndHelmetHook();
  StartWithRace(*wind_);
  IgnoreFieldContacts();
  MakeLobby();
}

void RivalsSceneBuilder::MakeRace() {
  race_ = engine_.CreateObject("RivalsController")->AddComponent<RivalsController>();
  race_->_AI = RivalsTemplates::ComputerBirds();
  race_->_Players = RivalsTemplates::PlayerSkins();
  race_->localPos.assign(race_->_Players.size(), Vector3::Zero());
  race_->bus = RivalsTemplates::Bus();
  race_->_CharactersUI = RivalsTemplates::CharactersPanel();
}

void RivalsSceneBuilder::MakeRacePool() {
  pool_ = engine_.CreateObject("ObjectPooling")->AddComponent<ObjectPooling>();
  pool_->_PrefabsToPool = {RoundTemplates::PipePair(PipeStyle::Rivals, theme_.pipes),
                           RoundTemplates::PipePair(PipeStyle::Rivals, theme_.pipes, Rivals::PipeSpawner::kFirstPipe),
                           GroundTemplate()};
  pool_->_AmountToCreate = {R::kPipePairsPooled, R::kFirstPipesPooled, L::kGroundTilesPooled};
}

void RivalsSceneBuilder::MakeCourse() {
  GameObject* parent = engine_.CreateObject("PipeParent");
  parent->GetTransform().SetPosition({R::kPipeParentX, 0, 0});
  GameObject* finish = engine_.CreateObject("FinishPipe");
  RoundTemplates::BuildFinishPipe(*finish, PipeStyle::Rivals);
  finish->SetActive(false);
  auto* spawner = engine_.CreateObject("PipeSpawner")->AddComponent<Rivals::PipeSpawner>();
  spawner->_PipeParent = parent;
  spawner->_Pipes = pool_->_PrefabsToPool.front();
  spawner->_FinishPipe = finish;
}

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
  for (const char* clip : {"flap", "death", "feather", "finish"}) player->_Clips.push_back(AudioClipLibrary::Get(clip));
  GameObject& confetti = SceneParts::Child(*bird, "Confetti", {0, 0, 0});
  for (int i = 0; i < 6; ++i)
    SceneParts::AddSprite(
        SceneParts::Child(confetti, "Piece",
                          {-1.5f + 0.6f * static_cast<float>(i), 1.2f + 0.3f * static_cast<float>(i % 2), 0}),
        "confetti", L::kBirdOrder + 3);
  confetti.SetActive(false);
  player->_Confetti = &confetti;
  GameObject* rekt = engine_.CreateObject("Rekt");
  SceneParts::AddSprite(*rekt, "rekt", R::kRektOrder);
  rekt->SetActive(false);
  player->_Rekt = rekt;
  race_->_Player = bird;
  bird_ = player;
}

void RivalsSceneBuilder::MakeRacePanels() {
  GameObject& panel = Stretched(engine_, "AIPanel", *canvas_);
  panel.SetActive(false);
  race_->_AIPanel = &panel;
}

void RivalsSceneBuilder::IgnoreFieldContacts() {
  PhysicsSystem& physics = PhysicsSystem::Of(engine_);
  physics.IgnoreLayerCollision(R::kRivalBirdLayer, R::kRivalBirdLayer);
  physics.IgnoreLayerCollision(R::kRivalBirdLayer, R::kPlayerLayer);
  physics.IgnoreLayerCollision(R::kRivalBirdLayer, R::kBusLayer);
  physics.IgnoreLayerCollision(R::kPlayerLayer, R::kBusLayer);
}

void RivalsSceneBuilder::MakeLobby() {
  GameObject& canvas = MakeUiCanvas(engine_, "LobbyCanvas", R::kLobbyCanvasOrder);
  GameObject& lobby = Stretched(engine_, "Lobby", canvas);
  lobby.AddComponent<Image>()->SetSpriteByName("panel");
  auto* setup = lobby.AddComponent<AISetup>();
  setup->birdPrefab = RivalsTemplates::LobbyBird();

  GameObject& counter = UiChild(engine_, "Counter", lobby, {0.5f, 1}, {0, -120}, {300, 90});
  auto* row = counter.AddComponent<HorizontalLayoutGroup>();
  row->spacing = 4;
  row->childAlignment = Alignment::MiddleCenter;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  auto* count = counter.AddComponent<ScoreController1>();
  count->_ScoreContainer = &counter;
  count->digitPrefab = RoundTemplates::Digit();
  for (int d = 0; d < 10; ++d) count->digitSprites[static_cast<size_t>(d)] = SpriteLibrary::Digit(d);

  // Start slots at the sides (0 and 1 on the right, their icons mirrored), landing spots in the middle.
  const Vector2 slots[] = {{200, -380}, {200, -300}, {-200, -380}, {-200, -300}};
  const Vector2 spots[] = {{-150, 60}, {-50, 120}, {50, 60}, {150, 120}};
  for (int i = 0; i < 4; ++i) {
    const std::string slot = "Slot" + std::to_string(i);
    const std::string spot = "Spot" + std::to_string(i);
    setup->contentParent.emplace_back(&UiChild(engine_, slot.c_str(), lobby, {0.5f, 0.5f}, slots[i], {48, 36}));
    setup->jumpTo.emplace_back(&UiChild(engine_, spot.c_str(), lobby, {0.5f, 0.5f}, spots[i], {48, 36}));
  }
  GameObject& start = UiChild(engine_, "StartButton", lobby, {0.5f, 0}, {0, 200}, {220, 220});
  start.AddComponent<Image>()->SetSpriteByName("button_play");
  setup->Button = start.AddComponent<Button>();
  GameObject& banner = UiChild(engine_, "TapToBegin", lobby, {0.5f, 0}, {0, 360}, {460, 60});
  auto* text = banner.AddComponent<Text>();
  text->SetText("Tap to begin");
  text->alignment = Alignment::MiddleCenter;
  banner.SetActive(false);
  setup->TapToBegin = &banner;
}

void RivalsSceneBuilder::StartWithRace(GameObject& object) {
  object.SetActive(false);
  race_->spawners.emplace_back(&object);
}

}  // namespace tuvari
