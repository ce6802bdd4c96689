#pragma once
#include <functional>
#include <vector>

#include "engine/physics/physics_system.h"
#include "engine/render/sorting_group.h"
#include "engine/tween/tweens.h"
#include "gameplay/ai.h"
#include "gameplay/ai_continue.h"
#include "gameplay/bus_movement.h"
#include "gameplay/rivals_controller.h"
#include "gameplay/rivals_pipe_spawner.h"
#include "gameplay/rivals_pipes.h"
#include "gameplay/rivals_player.h"
#include "tests/gameplay/round_fixture.h"

namespace tuvari::test {

// A small Rivals scene: camera, round controller of the Rivals type, race
// controller with one bird template, a bus of scale 1 and one skin, a pool of
// course pipes ("Pipes" and "FirstPipe") under a pipe parent at x 12, the
// finish pipe, the course spawner and the player's bird. Computer birds sit
// on layer 8, which ignores itself.
class RivalsTest : public RoundTest {
 protected:
  static constexpr int kBirdLayer = 8;

  // Adds a feather child to a course pair (the template's last step).
  static void AddFeather(GameObject& root) {
    GameObject* feather = root.GetEngine().CreateObject("Feather", &root);
    feather->SetActive(false);
    root.GetComponent<Rivals::Pipes>()->_Feather = feather;
  }
  static ObjectTemplate CoursePair(const char* name) {
    return ObjectTemplate{name, [](GameObject& root) {
                            BuildPipePair<Rivals::Pipes>(root, Tags::Score);
                            AddFeather(root);
                          }};
  }
  // A computer bird: sorting group, two child sprites, a kinematic body, a solid box, the autopilot.
  static ObjectTemplate BirdTemplate(std::function<void(AI&)> tune = {}) {
    return ObjectTemplate{"Rival", [tune](GameObject& root) {
                            root.SetLayer(kBirdLayer);
                            root.AddComponent<SortingGroup>();
                            for (const char* part : {"Body", "Wing"})
                              root.GetEngine().CreateObject(part, &root)->AddComponent<SpriteRenderer>();
                            auto* body = root.AddComponent<Rigidbody2D>();
                            body->SetBodyType(RigidbodyType2D::Kinematic);
                            body->SetFixedRotation(true);
                            root.AddComponent<BoxCollider2D>()->SetSize({1.5f, 1.1f});
                            AI* ai = root.AddComponent<AI>();
                            if (tune) tune(*ai);
                          }};
  }
  // The bus: a kinematic body, the crash trigger [0], the solid wreck [1] (off), the frame animator.
  static ObjectTemplate BusTemplate() {
    return ObjectTemplate{"Bus", [](GameObject& root) {
                            root.SetLayer(kBirdLayer);
                            root.AddComponent<SpriteRenderer>()->SetSpriteByName("bus");
                            root.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
                            auto* bus = root.AddComponent<BusMovement>();
                            for (bool trigger : {true, false}) {
                              auto* box = root.AddComponent<BoxCollider2D>();
                              box->SetSize({4, 2});
                              box->SetIsTrigger(trigger);
                              bus->colliders.emplace_back(box);
                            }
                            bus->colliders[1]->SetEnabled(false);
                            auto* frames = root.AddComponent<SpriteAnimation>();
                            frames->SetEnabled(false);
                            bus->_SprAnimation = frames;
                            bus->_OpenSprs = {SpriteLibrary::Get("bus_open_0"), SpriteLibrary::Get("bus_open_1")};
                            bus->_CrashSprs = {SpriteLibrary::Get("bus_crash_0"), SpriteLibrary::Get("bus_crash_1")};
                          }};
  }
  // A skin: a body sprite and a wing with its flap animation.
  static ObjectTemplate SkinTemplate() {
    return ObjectTemplate{"Skin", [](GameObject& root) {
                            root.GetEngine().CreateObject("Body", &root)->AddComponent<SpriteRenderer>();
                            GameObject* wing = root.GetEngine().CreateObject("Wing", &root);
                            wing->AddComponent<SpriteRenderer>();
                            wing->AddComponent<SpriteAnimation>()->SetEnabled(false);
                          }};
  }

  void BuildRace(int pooled = 12, std::function<void(AI&)> tune = {}) {
    Load("Rivals", [this, pooled, tune] {
      MakeCamera();
      controller = MakeController(Enums::GameTypes::Rivals);
      race = engine.CreateObject("RivalsController")->AddComponent<RivalsController>();
      race->_AI = {BirdTemplate(tune)};
      race->bus = BusTemplate();
      race->_Players = {SkinTemplate()};
      race->localPos = {{0.25f, 0, 0}};
      auto* pool = engine.CreateObject("Pool")->AddComponent<ObjectPooling>();
      pool->_PrefabsToPool = {CoursePair("Pipes"), CoursePair("FirstPipe")};
      pool->_AmountToCreate = {pooled, 1};
      parent = engine.CreateObject("PipeParent");
      parent->GetTransform().SetPosition({12, 0, 0});
      finish = engine.CreateObject("FinishPipe");
      BuildPipePair<Rivals::Pipes>(*finish, Tags::Finish);
      finish->SetActive(false);
      spawner = engine.CreateObject("PipeSpawner")->AddComponent<Rivals::PipeSpawner>();
      spawner->_PipeParent = parent;
      spawner->_Pipes = pool->_PrefabsToPool.front();
      spawner->_FinishPipe = finish;
      player = MakeRivalsPlayer();
      race->_Player = &player->GetGameObject();
    });
    PhysicsSystem::Of(engine).IgnoreLayerCollision(kBirdLayer, kBirdLayer);
    engine.Step();  // the pool fills at the end of the first frame
  }

  // The player's bird: kinematic on the bus, gravity 8 for its flight, a sorting group, a death marker.
  Rivals::Player* MakeRivalsPlayer() {
    GameObject* bird = engine.CreateObject("Player");
    bird->SetTag(Tags::Player);
    bird->AddComponent<SortingGroup>();
    auto* body = bird->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetFixedRotation(true);
    body->SetGravityScale(8);
    bird->AddComponent<BoxCollider2D>()->SetSize({1.5f, 1.1f});
    auto* bird_ = bird->AddComponent<Rivals::Player>();
    for (const char* clip : {"flap", "death", "feather", "finish"}) bird_->_Clips.push_back(AudioClipLibrary::Get(clip));
    GameObject* confetti = engine.CreateObject("Confetti", bird);
    confetti->SetActive(false);
    bird_->_Confetti = confetti;
    GameObject* rekt = engine.CreateObject("Rekt");
    rekt->SetActive(false);
    bird_->_Rekt = rekt;
    return bird_;
  }

  // The race built and started as the lobby's button does, without the lobby.
  void StartRace() {
    race->SetupAI();
    controller->SetIsGamePlaying(true);
    race->Setup();
  }
  std::vector<AI*> Present() {
    std::vector<AI*> out;
    for (const Handle<AI>& bird : race->allAI)
      if (AI* present = bird.Get()) out.push_back(present);
    return out;
  }
  // The course pipes placed so far, in placement order.
  std::vector<Rivals::Pipes*> Course() {
    std::vector<Rivals::Pipes*> out;
    for (const auto& child : parent->Children())
      if (child->IsAlive() && child->ActiveSelf()) out.push_back(child->GetComponent<Rivals::Pipes>());
    return out;
  }

  GameController* controller = nullptr;
  RivalsController* race = nullptr;
  GameObject* parent = nullptr;
  GameObject* finish = nullptr;
  Rivals::PipeSpawner* spawner = nullptr;
  Rivals::Player* player = nullptr;
};

}  // namespace tuvari::test
