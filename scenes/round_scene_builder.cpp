/*
 * Assembles a game scene step by step, with a theme deciding colours, digits and the choice
 * between classic and quest pipes. The steps create live objects, fill in their components' fields
 * and keep pointers that later steps read. Two links are closed late: the score receives its digit
 * containers when the canvas is built, and pooled ground tiles reach their spawner through a
 * shared handle that is filled by the ground step. A derived builder can call the same steps in an
 * order of its own and replace some of them.
 */
#include "scenes/round_scene_builder.h"

#include <string>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/object_pool.h"
#include "foundation/sprite_animation.h"
#include "gameplay/background_spawner.h"
#include "gameplay/bar_spawner.h"
#include "gameplay/bird_props.h"
#include "gameplay/cheats.h"
#include "gameplay/death_cycles.h"
#include "gameplay/game_controller.h"
#include "gameplay/instant_start.h"
#include "gameplay/og_pipe_spawner.h"
#include "gameplay/original_pipe_spawner.h"
#include "gameplay/original_player.h"
#include "gameplay/player_deaths.h"
#include "gameplay/score_controller.h"
#include "gameplay/tags.h"
#include "gameplay/wind_spawner.h"
#include "scenes/interface_quest_nest.h"
#include "scenes/round_templates.h"
#include "scenes/scene_layout.h"
#include "scenes/scene_parts.h"
#include "scenes/screen_fitting.h"
#include "scenes/ui_kit.h"

namespace tuvari {
namespace {

using L = SceneLayout;

// An interface element pinned at `anchor` of its parent, offset by `position` canvas units.
GameObject& UiElement(Engine& engine, const char* name, GameObject& parent, Vector2 anchor, Vector2 position,
                      Vector2 size) {
  GameObject& object = CreateUiObject(engine, name, &parent);
  auto* rect = object.GetComponent<RectTransform>();
  rect->SetAnchors(anchor, anchor);
  // With the pivot equal to the anchor, the offset runs between matching corners. An element at
  // anchor (1, 1) and position (-23, -193) has its top right corner 23 in from the right edge and
  // 193 below the top.
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

// Decorations of one death cycle: a few clouds placed by the cycle's number.
void AddClouds(GameObject& decor, int cycle) {
  for (int i = 0; i < 3; ++i) {
    // Clouds stand 6 apart and shift right by one unit per cycle: cycle 0 gives x -6, 0 and 6,
    // cycle 2 gives -4, 2 and 8.
    const float x = -6.0f + 6.0f * static_cast<float>(i) + static_cast<float>(cycle);
    // Rotates three heights among the clouds: cycle 0 gives 15, 12.5 and 10, cycle 1 gives 12.5,
    // 10 and 15. The cycle must not be negative, or the remainder could be negative too and lift a
    // cloud above 15.
    const float y = 15.0f - static_cast<float>((cycle + i) % 3) * 2.5f;
    SceneParts::AddSprite(SceneParts::Child(decor, "Cloud", {x, y, 0}), "cloud", L::kDecorOrder);
  }
}

}  // namespace

// The shared handle starts empty. Ground templates hold the same handle, so what MakeGround stores
// in it later reaches them as well.
RoundSceneBuilder::RoundSceneBuilder(Engine& engine, SceneTheme theme)
    : engine_(engine),
      theme_(theme),
      groundSpawner_(std::make_shared<Handle<BackgroundSpawner>>()) {}

// Several steps depend on earlier ones: MakePipes reads the pool's template list, MakeBird writes
// to the controller, MakeCanvas writes to the score, and the wind step needs both the bird and the
// helmet badge. MakeStart comes last because it lets the round begin with the scene.
void RoundSceneBuilder::Build() {
  MakeCamera();
  MakeController();
  MakePool();
  MakeScore();
  MakeBackground();
  MakeDecor();
  MakePipes();
  MakeGround();
  MakeBird();
  MakeCanvas();
  MakeWindAndHelmetHook();
  MakeStart();
}

void RoundSceneBuilder::MakeCamera() {
  GameObject* object = engine_.CreateObject("Main Camera");
  object->SetTag(Camera::kMainCameraTag);
  object->GetTransform().SetPosition({0, L::kCameraY, L::kCameraZ});
  auto* camera = object->AddComponent<Camera>();
  camera->SetOrthographicSize(L::kCameraHalfHeight);
  camera->SetBackgroundColor(theme_.sky);
  // Runs after the orthographic size is set, so the fitting starts from the intended half height.
  ScreenFitting::FitCamera(*object);
}

void RoundSceneBuilder::MakeController() {
  GameObject* object = engine_.CreateObject("GameController");
  controller_ = object->AddComponent<GameController>();
  controller_->_GameType = theme_.gameType;
  object->AddComponent<AudioSource>()->SetPlayOnAwake(false);
}

void RoundSceneBuilder::MakePool() {
  pool_ = engine_.CreateObject("ObjectPooling")->AddComponent<ObjectPooling>();
  // Any theme that is not classic gets the quest style here; the Rivals style is chosen by its own
  // builder in MakeRacePool.
  const PipeStyle style = theme_.IsClassic() ? PipeStyle::Classic : PipeStyle::Quest;
  // Templates and amounts are parallel lists, so an entry added to one needs its partner in the
  // other. MakePipes expects the pipe pair at the front.
  pool_->_PrefabsToPool = {RoundTemplates::PipePair(style, theme_.pipes), GroundTemplate()};
  pool_->_AmountToCreate = {L::kPipePairsPooled, L::kGroundTilesPooled};
}

// May be called before the spawner exists, since the template takes the shared handle and not its
// content. The content is copied when a tile is built, so a tile built before MakeGround would get
// an empty handle.
ObjectTemplate RoundSceneBuilder::GroundTemplate() const {
  return RoundTemplates::GroundTile(theme_.ground, groundSpawner_);
}

void RoundSceneBuilder::MakeScore() {
  auto* score = engine_.CreateObject("ScoreController")->AddComponent<ScoreController>();
  ScoreController::GameTypeSprite digits;
  digits.gameType = theme_.gameType;
  // Fills the default set and the theme's set with the same pictures. Position equals digit in
  // both, so the loop has to run upwards from 0 for the push_back list.
  for (int d = 0; d < 10; ++d) {
    score->defaultSprs[static_cast<size_t>(d)] = SpriteLibrary::Digit(d);
    digits.sprites.push_back(SpriteLibrary::Digit(d));
  }
  score->gameTypeSprites.push_back(digits);
  score->digitPrefab = RoundTemplates::Digit();
  score_ = score;  // its containers come with the canvas; it draws once it starts
}

void RoundSceneBuilder::MakeBackground() {
  GameObject* bars = bars_ = engine_.CreateObject("Bars");
  bars->GetTransform().SetPosition({0, L::kBarY, 0});
  auto* spawner = bars->AddComponent<BarSpawner>();
  for (int i = 0; i < L::kBarCount; ++i) {
    // Bars stand 8 apart from x -6: the first three are at -6, 2 and 10. The positions are
    // relative to the Bars object, which sets their height.
    GameObject& bar =
        SceneParts::Child(*bars, ("Bar" + std::to_string(i)).c_str(), {-6.0f + 8.0f * static_cast<float>(i), 0, 0});
    SceneParts::AddSprite(bar, "background_bar", L::kBarsOrder, theme_.bars.WithAlpha(0.5f));
    spawner->_Bars.emplace_back(&bar);
  }
}

void RoundSceneBuilder::MakeDecor() {
  GameObject* holder = engine_.CreateObject("DeathCycles");
  // The children are added in cycle order and switched off, so a decoration's index in the list is
  // the cycle number its clouds were placed by.
  auto* cycles = holder->AddComponent<DeathCycles>();
  for (int i = 0; i < L::kDecorCount; ++i) {
    GameObject& decor = SceneParts::Child(*holder, ("Decor" + std::to_string(i)).c_str(), {0, 0, 0});
    AddClouds(decor, i);
    decor.SetActive(false);
    cycles->children.emplace_back(&decor);
  }
}

void RoundSceneBuilder::MakePipes() {
  GameObject* parent = engine_.CreateObject("PipeParent");
  parent->GetTransform().SetPosition({L::kPipeParentX, 0, 0});
  GameObject* finish = engine_.CreateObject("FinishPipe");
  RoundTemplates::BuildFinishPipe(*finish, theme_.IsClassic() ? PipeStyle::Classic : PipeStyle::Quest);
  finish->SetActive(false);
  GameObject* object = engine_.CreateObject("PipeSpawner");
  // The base pointer lets both spawner types share the wiring below; the theme decides just which
  // one is attached.
  PipeSpawnerBase* spawner = nullptr;
  if (theme_.IsClassic())
    spawner = object->AddComponent<OGPipeSpawner>();
  else
    spawner = object->AddComponent<Original::PipeSpawner>();
  spawner->_PipeParent = parent;
  // Hands over the template, not an instance: this is the pipe pair that MakePool put at index 0.
  spawner->_Pipes = pool_->_PrefabsToPool.front();
  spawner->_FinishPipe = finish;
}

void RoundSceneBuilder::MakeGround() {
  GameObject* parent = engine_.CreateObject("GroundParent");
  auto* spawner = engine_.CreateObject("GroundSpawner")->AddComponent<BackgroundSpawner>();
  spawner->_GroundParent = parent;
  // The ground is given by name, and it is the same constant that names the pooled tile template,
  // so the two must not drift apart.
  spawner->_Ground = RoundTemplates::kGround;
  spawner->_GroundY = L::GroundCenterY();
  spawner->_AmountOnStart = L::kGroundTilesOnStart;
  spawner->_StartingX = L::kGroundStartX;
  // Half a tile, the distance from a tile's centre to the Anchor child that GroundTile places at
  // its right end.
  spawner->_Offset = L::kGroundWidth / 2;
  *groundSpawner_ = spawner;
}

void RoundSceneBuilder::MakeBird() {
  GameObject* bird = engine_.CreateObject("Bird");
  bird->SetTag(Tags::Player);
  bird->GetTransform().SetPosition({L::kBirdX, L::kBirdY, 0});
  SceneParts::AddSprite(*bird, "bird", L::kBirdOrder);
  auto* body = bird->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);  // waits for the round
  body->SetMass(1);
  body->SetFixedRotation(true);
  bird->AddComponent<BoxCollider2D>()->SetSize({1.5f, 1.1f});
  auto* player = bird->AddComponent<Original::Player>();
  player->_Clips = SceneParts::BirdClips();
  // The bird's parts are stacked by sorting order: body, wing one above, helmet two above, flash
  // and confetti three above.
  GameObject& wing = SceneParts::Child(*bird, "Wing", {-0.2f, 0, 0});
  SceneParts::AddSprite(wing, "bird_wing_1", L::kBirdOrder + 1);
  auto* wings = wing.AddComponent<SpriteAnimation>();
  wings->SetFrames({SpriteLibrary::Get("bird_wing_0"), SpriteLibrary::Get("bird_wing_1"),
                    SpriteLibrary::Get("bird_wing_2"), SpriteLibrary::Get("bird_wing_3")});
  wings->SetFps(16);
  wings->SetEnabled(false);  // plays while the bird rises
  player->_FlyAnimation = wings;
  GameObject& helmet = SceneParts::Child(*bird, "Helmet", {0, 0.55f, 0});
  SceneParts::AddSprite(helmet, "helmet", L::kBirdOrder + 2);
  helmet.SetActive(false);
  player->helmet = &helmet;
  GameObject& flash = SceneParts::Child(*bird, "Flash", {0, 0, 0});
  SceneParts::AddSprite(flash, "flash", L::kBirdOrder + 3, Color::White().WithAlpha(0.8f));
  flash.SetActive(false);
  player->_Flash = &flash;
  player->_Confetti = &SceneParts::Confetti(*bird, L::kBirdOrder + 3);
  // The player and PlayerDeaths share one flash object, so switching it on or off in one shows in
  // the other.
  bird->AddComponent<PlayerDeaths>()->_Flash = &flash;
  bird->AddComponent<fallspeed>();
  controller_->_Player = bird;
  // Kept for MakeWindAndHelmetHook, which passes it on as the wind's gameBird.
  bird_ = player;
}

void RoundSceneBuilder::MakeCanvas() {
  // Under the shared interface: its rank-up, egg and popup screens cover the round's score.
  canvas_ = &UiKit::ScaledCanvas(engine_, "Canvas", -1, {L::kCanvasWidth, L::kCanvasHeight});
  scoreDigits_ = &UiElement(engine_, "Score", *canvas_, {0.5f, 1}, {0, -60}, {400, 90});
  auto* row = scoreDigits_->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 4;
  row->childAlignment = Alignment::UpperCenter;
  // Without forced expansion the digits stay side by side and centred. They are 60 wide with gaps
  // of 4, so six digits take 380 of the 400 units and a seventh would overflow the row.
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  scoreLeaderboard_ = &UiElement(engine_, "ScoreLeaderboard", *canvas_, {0.5f, 1}, {0, -160}, {400, 90});
  scoreLeaderboard_->SetActive(false);
  MakeHelmetBadge();
  if (!theme_.IsRace()) AddQuestWorldLabel(engine_, *canvas_);
  // Closes the link left open by MakeScore, so score_ must already exist here; both containers
  // belong to this canvas.
  score_->_ScoreContainer = scoreDigits_;
  score_->_ScoreContainerLeaderboard = scoreLeaderboard_;
}

// The worn helmet, ticked, under the interface's helmet button (70 units
// square, 20 in from the right, its lower edge 185 below the top).
void RoundSceneBuilder::MakeHelmetBadge() {
  // Centred under the button: that spans 20 to 90 units from the right edge and the badge 23 to
  // 87, both with their middle at 55. Its top at 193 leaves a gap of 8.
  helmetBadge_ = &UiElement(engine_, "HelmetBadge", *canvas_, {1, 1}, {-23, -193}, {64, 42});
  auto* helmet = helmetBadge_->AddComponent<Image>();
  helmet->SetSpriteByName("helmet");
  // A badge that took raycasts would catch taps meant for what lies beneath it; the tick is set
  // the same way.
  helmet->raycastTarget = false;
  // Pinned to the badge's lower right corner and pushed 8 out and 6 down, so it overhangs the
  // helmet.
  auto* tick = UiElement(engine_, "Tick", *helmetBadge_, {1, 0}, {8, -6}, {26, 26}).AddComponent<Image>();
  tick->SetSpriteByName("icon_check");
  tick->raycastTarget = false;
  helmetBadge_->SetActive(false);
}

void RoundSceneBuilder::MakeWindAndHelmetHook() {
  wind_ = engine_.CreateObject("Wind");
  auto* wind = wind_->AddComponent<WindSpawner>();
  wind->spritePrefab = RoundTemplates::WindStreak();
  // The badge is switched off at this point, and the wind spawner holds it by pointer. MakeCanvas
  // must have run, or this would be null.
  wind->helmet = helmetBadge_;
  wind->gameBird = bird_;
}

void RoundSceneBuilder::MakeStart() {
  engine_.CreateObject("InstantStart")->AddComponent<InstantStart>()->instantStart = true;  // the round starts with the scene
  engine_.CreateObject("Cheats")->AddComponent<Cheats>();
}

}  // namespace tuvari
