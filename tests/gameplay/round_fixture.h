/*
 * Gives round tests a clean engine and the building blocks for small scenes: camera, controller,
 * bird, obstacles, triggers and pipe pairs. The fixture resets the process-wide state before and
 * after each test, then adds input and the services that outlive scene changes. A test assembles
 * its objects with the Make helpers, queues taps, steps the engine and reads the result from the
 * objects, the recorded sounds or the log. Nothing queued or loaded takes effect until the engine
 * steps, which Load does by itself.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/coroutine_runner.h"
#include "foundation/object_pool.h"
#include "foundation/sprite_animation.h"
#include "gameplay/ai.h"
#include "gameplay/game_controller.h"
#include "gameplay/original_player.h"
#include "gameplay/player_deaths.h"
#include "gameplay/rivals_pipes.h"
#include "gameplay/round_hooks.h"
#include "gameplay/score_controller.h"
#include "gameplay/tags.h"
#include "player/app.h"
#include "player/config.h"
#include "player/game_constants.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"
#include "player/preference_keys.h"

namespace tuvari::test {

// Every process-wide piece of round and player state back to a fresh start.
inline void ResetRoundState() {
  // Comes first, so that whatever the later resets read or write goes to the fresh in-memory
  // store.
  PlayerPrefs::InstallInMemory();
  GameConstants::ResetToStartValues();
  App::ResetStatics();
  PlayerHooks::Reset();
  // Tests install lambdas that capture the fixture or their own locals by reference. Hooks and
  // static event handlers must be dropped between tests, or a later call would run on objects that
  // no longer exist.
  RoundHooks::Reset();
  GameController::ResetStatics();
  ObjectPooling::OnCompletelyLoaded.Clear();
  Config::_Speed = 7.95f;
  Rivals::Pipes::up = false;
  AI::ResetStatics();
  Config::Screen::worldXLeft = Config::Screen::worldXRight = 0;
  Config::Screen::worldYTop = Config::Screen::worldYBottom = 0;
  // A fixed seed makes the draws repeatable, which keeps tests with statistical limits from
  // passing on one run and failing on the next.
  Random::InitState(1234);
  Log::ClearHistory();
}

// One score digit: an interface image.
inline ObjectTemplate DigitTemplate() {
  return ObjectTemplate{"Digit", [](GameObject& root) {
                          root.AddComponent<RectTransform>();
                          root.AddComponent<Image>();
                        }};
}

// Wires a pair's halves (3 x 24 pipes reaching away from the opening), and an
// opening trigger with the given tag.
template <class Pair>
void BuildPipePair(GameObject& root, const char* openingTag) {
  Engine& engine = root.GetEngine();
  auto* pair = root.AddComponent<Pair>();
  auto half = [&](const char* name, const char* sprite, float offset) {
    GameObject* object = engine.CreateObject(name, &root);
    object->SetTag(Tags::Pipe);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSpriteByName(sprite);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({3, 24});
    // With a height of 24 and an offset of 12 the top box runs from 0 to 24 above its object, and
    // the bottom one mirrors it. The object's own position is therefore the edge of the opening.
    box->SetOffset({0, offset});
    return std::make_pair(object, renderer);
  };
  auto [top, topImage] = half("Top", "pipe_top", 12);
  auto [bottom, bottomImage] = half("Bottom", "pipe_bottom", -12);
  pair->_PipeTop = top;
  pair->_PipeBottom = bottom;
  pair->_TopPipeImg.emplace_back(topImage);
  pair->_BottomPipeImg.emplace_back(bottomImage);
  GameObject* opening = engine.CreateObject(openingTag, &root);
  opening->SetTag(openingTag);
  auto* box = opening->AddComponent<BoxCollider2D>();
  box->SetIsTrigger(true);
  box->SetSize({0.5f, 12});
}

// An engine with input, the start-up services kept across scenes (App with
// the profile, the task queue) and helpers that assemble small round scenes:
// a camera of half height 16 looking at y 3 (world x -9..9, y -13..19), a
// round controller, a bird at (-3, 3) and what a test adds.
class RoundTest : public ::testing::Test {
 protected:
  RoundTest() {
    ResetRoundState();
    input = &engine.AddSystem<InputSystem>();
    GameObject* services = engine.CreateObject("App");
    services->AddComponent<App>();
    services->AddComponent<CoroutineRunner>();
    engine.DontDestroyOnLoad(services);
  }
  // This body runs before the engine member is destroyed, so components torn down with the engine
  // meet statics that are already reset.
  ~RoundTest() override { ResetRoundState(); }

  PlayerProfile& Profile() { return *App::m_PlayerProfile; }
  int Stat(StatType type) { return Profile()._GameTracker->GetStatValue(type); }

  static constexpr int kIntLimit = std::numeric_limits<int>::max();
  // Stored totals under `keys`, loaded into the game's counters, and the
  // tracker's `stats`, all at the int limit.
  void CountsAtTheIntLimit(std::initializer_list<std::string_view> keys, std::initializer_list<StatType> stats) {
    // The stored values must be written before SetModesData, which loads them into the counters.
    // At this limit one more plain increment would overflow an int.
    for (std::string_view key : keys) PlayerPrefs::SetInt(PreferenceKeys::Prefixed(key), kIntLimit);
    Profile().SetModesData();
    for (StatType type : stats) {
      Profile()._GameTracker->Stats[type] = GameTracker::CreateStat(type);
      Profile()._GameTracker->Stats[type]->Value = kIntLimit;
    }
  }

  // Registers a scene and loads it (built at the end of the next frame).
  void Load(const std::string& name, std::function<void()> build) {
    // A name is registered only once: loading it again runs the first builder and ignores the new
    // one. The lambda holds its own copy of the builder, which has to outlive this call.
    if (engine.Scenes().BuildIndexOf(name) < 0) engine.Scenes().AddToBuild(name, [build](Engine&) { build(); });
    engine.Scenes().LoadScene(name);
    engine.Step();
  }

  GameObject* MakeCamera() {
    GameObject* object = engine.CreateObject("Main Camera");
    object->SetTag(Camera::kMainCameraTag);
    object->GetTransform().SetPosition({0, 3, -10});
    object->AddComponent<Camera>()->SetOrthographicSize(16);
    return object;
  }

  GameController* MakeController(Enums::GameTypes type) {
    auto* controller = engine.CreateObject("GameController")->AddComponent<GameController>();
    controller->_GameType = type;
    return controller;
  }

  // The bird, kinematic until a round plays, with a helmet and a flash child.
  Original::Player* MakeBird(GameController* controller) {
    GameObject* bird = engine.CreateObject("Bird");
    bird->SetTag(Tags::Player);
    bird->GetTransform().SetPosition({-3, 3, 0});
    bird->AddComponent<SpriteRenderer>()->SetSpriteByName("bird");
    auto* body = bird->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetFixedRotation(true);
    bird->AddComponent<BoxCollider2D>()->SetSize({1.6f, 1.2f});
    auto* player = bird->AddComponent<Original::Player>();
    GameObject* helmet = engine.CreateObject("Helmet", bird);
    helmet->AddComponent<SpriteRenderer>()->SetSpriteByName("helmet");
    helmet->SetActive(false);
    GameObject* wing = engine.CreateObject("Wing", bird);
    wing->AddComponent<SpriteRenderer>()->SetSpriteByName("bird_wing_1");
    auto* wings = wing->AddComponent<SpriteAnimation>();
    wings->SetFrames({SpriteLibrary::Get("bird_wing_0"), SpriteLibrary::Get("bird_wing_1"),
                      SpriteLibrary::Get("bird_wing_2"), SpriteLibrary::Get("bird_wing_3")});
    wings->SetEnabled(false);
    player->_FlyAnimation = wings;
    GameObject* flash = engine.CreateObject("Flash", bird);
    flash->SetActive(false);
    player->helmet = helmet;
    for (const char* clip : {"flap", "death", "feather", "finish"})
      player->_Clips.push_back(AudioClipLibrary::Get(clip));
    player->_Flash = flash;
    bird->AddComponent<PlayerDeaths>();
    // Without a controller the bird stands alone, and a test that needs a round must link the two
    // itself.
    if (controller) controller->_Player = bird;
    return player;
  }

  // A solid "Obstacle" box, like the ground.
  GameObject* MakeObstacle(Vector2 center, Vector2 size) {
    GameObject* object = engine.CreateObject("Obstacle");
    object->SetTag(Tags::Obstacle);
    object->GetTransform().SetPosition({center.x, center.y, 0});
    object->AddComponent<BoxCollider2D>()->SetSize(size);
    return object;
  }

  // A trigger with the tag, for contacts with the bird.
  GameObject* MakeTrigger(const char* tag, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
    GameObject* object = engine.CreateObject(tag, parent);
    object->SetTag(tag);
    // The centre is a world position even when a parent is given, so the parent's own place does
    // not shift it.
    object->GetTransform().SetPosition({center.x, center.y, 0});
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return object;
  }

  void Tap() {
    // Press and release are queued together, so one step receives a whole tap; until that step
    // nothing happens.
    input->QueuePointer(PointerPhase::Down, {270, 480});
    input->QueuePointer(PointerPhase::Up, {270, 480});
  }
  // The count runs from the start of the test, so compare it with an earlier reading to see what
  // one action played.
  int Played(std::string_view clip) { return AudioSystem::Of(engine).Recording()->CountPlayed(clip); }
  static bool Logged(std::string_view text) {
    for (const LogMessage& line : Log::History())
      if (line.message.find(text) != std::string::npos) return true;
    return false;
  }

  // Owns the input system that the pointer below refers to, so that pointer is valid only as long
  // as the engine lives.
  Engine engine;
  InputSystem* input = nullptr;
};

}  // namespace tuvari::test
