// One simulated frame of the Rivals race as a player reaches it (launch, the
// home screen's RIVALS button, the full lobby, its start button), 2.5 s into
// the course: the field of computer birds and the player's bird flapping
// through the pipes.
//
// Beside it, the physics floor: raw Box2D stepping a field like the race's with
// no game code, 81 dynamic 1.5 x 1.1 boxes that do not collide with each other,
// flapping when they sink, flying through static pipe pairs with sensor gates,
// at the game's step length and iteration counts. The race frame reports its
// cost in floor steps (x_floor), and its label the physical state the run
// ends in (a change that keeps the game's behaviour keeps that value).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "engine/ui/ui_event_system.h"
#include "gameplay/ai.h"
#include "gameplay/ai_setup.h"
#include "gameplay/game_controller.h"
#include "gameplay/pipe_pair.h"
#include "gameplay/rivals_pipes.h"
#include "gameplay/rivals_player.h"
#include "meta/meta_hooks.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/config.h"
#include "player/game_constants.h"
#include "scenes/build_order.h"
#include "tests/support/body_checksum.h"

namespace {

using namespace tuvari;
using Clock = std::chrono::steady_clock;

// The floor's field, in the race's numbers.
constexpr int kBoxes = 81;               // 80 computer birds and the player
constexpr float kStep = 0.02f;           // the engine's fixed step
constexpr int kVelocityIterations = 8;   // the engine's world step
constexpr int kPositionIterations = 3;
constexpr float kGravityScale = 8;       // Config::Player::_PlayerGravity
constexpr float kFlapForce = 1110;       // Config::Player::_PlayerForce, for one step
constexpr float kSpeed = 7.95f;          // Config::_Speed: the course's motion, here the field's
constexpr int kPairs = 10;               // the course in view and queued
constexpr float kPairGap = 10.41f;       // Config::_PipeGap
constexpr float kHalfOffset = 8.2708f;   // the halves' ends from the opening's centre
constexpr uint16 kBirdBits = 0x2;
constexpr uint16 kPipeBits = 0x4;

class PhysicsFloor {
 public:
  PhysicsFloor() : world_(b2Vec2(0, -9.81f)) {
    world_.SetAllowSleeping(false);
    unsigned seed = 7;
    for (int i = 0; i < kPairs; ++i) {
      seed = seed * 1103515245u + 12345u;
      const float centre = -4 + static_cast<float>(seed >> 16 & 0xFF) / 255.0f * 15;  // -4 .. 11
      AddPair(static_cast<float>(i) * kPairGap, centre);
    }
    // As dense as the field the bus lets go: 81 birds over 5 units (the seats' 10.2 at the bus's 0.495).
    for (int i = 0; i < kBoxes; ++i) {
      const float x = -10.9f + 5.05f * static_cast<float>((i * 37) % kBoxes) / kBoxes;
      AddBird(x, 2 + 0.1f * static_cast<float>(i % 40));
    }
  }
  void Step() {
    for (b2Body* bird : birds_) {
      b2Vec2 p = bird->GetPosition();
      if (p.x > CourseEnd()) bird->SetTransform({p.x - CourseEnd() - kPairGap, p.y}, 0);
      b2Vec2 v = bird->GetLinearVelocity();
      if (p.y < TargetY(p.x) && v.y <= 0) {
        bird->SetLinearVelocity({kSpeed, 0});
        bird->ApplyForceToCenter({0, kFlapForce}, true);
      } else {
        bird->SetLinearVelocity({kSpeed, v.y});
      }
    }
    world_.Step(kStep, kVelocityIterations, kPositionIterations);
  }

 private:
  static float CourseEnd() { return static_cast<float>(kPairs) * kPairGap; }
  float TargetY(float x) const {
    for (const b2Vec2& gate : gates_)
      if (gate.x > x) return gate.y;
    return gates_.front().y;
  }
  void AddBox(b2Body& body, float halfWidth, float halfHeight, b2Vec2 centre, bool sensor) {
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, centre, 0);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = sensor;
    fixture.filter.categoryBits = kPipeBits;
    fixture.filter.maskBits = kBirdBits;
    body.CreateFixture(&fixture);
  }
  void AddPair(float x, float centre) {
    b2BodyDef def;
    def.position.Set(x, centre);
    b2Body& pair = *world_.CreateBody(&def);
    AddBox(pair, 1.3f, 12, {0, kHalfOffset + 12}, false);   // top half
    AddBox(pair, 1.3f, 12, {0, -kHalfOffset - 12}, false);  // bottom half
    AddBox(pair, 0.25f, 6, {0, 0}, true);                    // score gate
    gates_.push_back({x, centre});
  }
  void AddBird(float x, float y) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.fixedRotation = true;
    def.gravityScale = kGravityScale;
    b2Body& bird = *world_.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.75f, 0.55f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1 / (1.5f * 1.1f);  // mass 1, as the birds' bodies
    fixture.filter.categoryBits = kBirdBits;
    fixture.filter.maskBits = kPipeBits;  // never each other
    bird.CreateFixture(&fixture);
    birds_.push_back(&bird);
  }

  b2World world_;
  std::vector<b2Body*> birds_;
  std::vector<b2Vec2> gates_;
};

// Mean nanoseconds of one floor step, over a warmed-up run.
double FloorStepNs(int steps) {
  PhysicsFloor floor;
  for (int i = 0; i < 100; ++i) floor.Step();
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < steps; ++i) floor.Step();
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / steps;
}

bool StepUntil(Engine& engine, double seconds, bool (*done)(Engine&)) {
  const double end = engine.GetTime().realTime + seconds;
  while (!done(engine) && engine.GetTime().realTime < end) engine.Step();
  return done(engine);
}

bool HomeShown(Engine&) {
  UIController* ui = UIController::inst.Get();
  return ui && ui->_Home && ui->_Home->ActiveInHierarchy();
}

bool RaceUp(Engine& engine) {
  return engine.Scenes().GetActiveScene().GetName() == "Rivals" && !engine.Find("CloudTransition");
}

bool LobbyFull(Engine& engine) {
  AISetup* lobby = engine.FindObjectOfType<AISetup>(true);
  return lobby && lobby->Button && lobby->Button->interactable;
}

// The player's taps: off the bus once it is in far enough, then a flap
// whenever the bird has sunk two units below the coming opening and is not
// rising. The course's pairs are found once, so the frames pay for no search.
class Player {
 public:
  explicit Player(Engine& engine)
      : input_(*engine.GetSystem<InputSystem>()), bird_(engine.FindObjectOfType<Rivals::Player>(true)) {
    for (PipePair* pair : engine.FindObjectsOfType<PipePair>(true)) pairs_.emplace_back(pair);
  }
  void BeforeFrame() {
    Rivals::Player* bird = bird_.Get();
    if (!bird || bird->IsDead() || !bird->GetGameObject().ActiveInHierarchy()) return;
    const Vector3 at = bird->GetTransform().GetPosition();
    if (bird->firstTap) {
      if (at.x > Rivals::Player::kLeaveXWhale) Tap();
      return;
    }
    if (at.y < NextOpening(at.x) - 2 && bird->GetComponent<Rigidbody2D>()->GetVelocity().y <= 0) Tap();
  }

 private:
  float NextOpening(float birdX) const {
    float nearest = std::numeric_limits<float>::max();
    float y = 3;
    for (const Handle<PipePair>& pair : pairs_) {
      if (!pair || !pair->GetGameObject().ActiveInHierarchy()) continue;
      const Vector3 p = pair->GetTransform().GetPosition();
      if (p.x + 1.5f < birdX - 0.8f || p.x >= nearest) continue;
      nearest = p.x;
      y = p.y;
    }
    return y;
  }
  void Tap() {
    input_.QueuePointer(PointerPhase::Down, {270, 480});
    input_.QueuePointer(PointerPhase::Up, {270, 480});
  }

  InputSystem& input_;
  Handle<Rivals::Player> bird_;
  std::vector<Handle<PipePair>> pairs_;
};

// From launch to the race's start: the bus flies in with the field.
bool ReachRace(Engine& engine) {
  UiEventSystem& events = UiEventSystem::Install(engine);
  BuildOrder::Register(engine);
  engine.Scenes().LoadScene(0);
  engine.StepFrames(2);
  engine.SendApplicationFocus(true);
  if (!StepUntil(engine, 10, HomeShown) || !events.ClickNamed("RivalsButton")) return false;
  if (!StepUntil(engine, 5, RaceUp) || !StepUntil(engine, 10, LobbyFull)) return false;
  return events.ClickNamed("StartButton") && GameController::RoundIsPlaying();
}

// One race frame; out of line, so a profiler can collect inside it alone.
[[gnu::noinline]] void RaceFrame(Engine& engine) { engine.Step(); }

void ResetProcessState() {
  PlayerPrefs::InstallInMemory();
  GameConstants::ResetToStartValues();
  App::ResetStatics();
  GameController::ResetStatics();
  MetaHooks::Reset();
  Config::_Speed = 7.95f;
  Rivals::Pipes::up = false;
  AI::ResetStatics();
  Random::InitState(1);
}

void BM_RivalsRaceFrame(benchmark::State& state) {
  Log::SetSink(Log::Sink::None);
  Log::SetHistoryEnabled(false);
  ResetProcessState();
  {
    Engine engine;
    if (!ReachRace(engine)) state.SkipWithError("the race did not start");
    Player player(engine);
    for (int frame = 0; frame < 150; ++frame) {  // off the bus and 2.5 s into the course
      player.BeforeFrame();
      engine.Step();
    }
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
      player.BeforeFrame();
      RaceFrame(engine);
    }
    const double frameNs =
        std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    char label[32];
    std::snprintf(label, sizeof label, "state %016llx",
                  static_cast<unsigned long long>(testing::BodyChecksum::Of(engine)));
    state.SetLabel(label);
    const double floorNs = FloorStepNs(2000);
    state.counters["floor_step_ns"] = floorNs;
    state.counters["x_floor"] = frameNs / floorNs;
    if (!GameController::RoundIsPlaying()) state.SkipWithError("the player's race ended");
  }
  ResetProcessState();
}
// A fixed count keeps every run inside the first seconds of the race.
BENCHMARK(BM_RivalsRaceFrame)->Iterations(240);

void BM_PhysicsFloorStep(benchmark::State& state) {
  PhysicsFloor floor;
  for (int i = 0; i < 100; ++i) floor.Step();
  for (auto _ : state) floor.Step();
}
BENCHMARK(BM_PhysicsFloorStep);

}  // namespace
