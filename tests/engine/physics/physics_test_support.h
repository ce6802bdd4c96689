#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari::physics_test {

// What one OnCollisionEnter2D carried, copied out of the call.
struct Hit {
  std::string tag;
  Collider2D* collider = nullptr;
  Collider2D* ownCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* ownRigidbody = nullptr;
  Vector2 relativeVelocity;
  Vector2 normal;
  int contactCount = 0;
};

// Writes every contact its object receives: "enter Pipe", "exit Score", "hit Obstacle".
class ContactLog : public Component {
 public:
  std::vector<std::string> entries;
  std::vector<Hit> hits;
  std::function<void(Collider2D&)> onEnter;

 protected:
  void OnTriggerEnter2D(Collider2D& other) override {
    entries.push_back("enter " + other.GetTag());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit2D(Collider2D& other) override { entries.push_back("exit " + other.GetTag()); }
  void OnCollisionEnter2D(Collision2D& c) override {
    entries.push_back("hit " + c.GetTag());
    hits.push_back({c.GetTag(), c.collider, c.otherCollider, c.rigidbody, c.otherRigidbody, c.relativeVelocity,
                    c.contacts.empty() ? Vector2{} : c.contacts.front().normal, c.GetContactCount()});
  }
};

// Moves its object by a constant velocity each frame, like a tween or a script would.
class ScriptedMover : public Component {
 public:
  Vector2 velocity;

 protected:
  void Update() override {
    Vector3 p = GetTransform().GetPosition();
    GetTransform().SetPosition({p.x + velocity.x * Time::DeltaTime(), p.y + velocity.y * Time::DeltaTime(), p.z});
  }
};

using Strings = std::vector<std::string>;

// An engine whose frames last exactly one fixed step (0.02 s).
class PhysicsTest : public ::testing::Test {
 protected:
  Engine engine{std::make_unique<SimulatedClock>(0.02)};

  GameObject* MakeObject(const std::string& name, Vector3 position, const std::string& tag) {
    GameObject* o = engine.CreateObject(name);
    o->SetTag(tag);
    o->GetTransform().SetPosition(position);
    return o;
  }

  // A box with a body of the given type.
  GameObject* MakeBody(const std::string& name, Vector3 position, RigidbodyType2D type, float gravityScale,
                       const std::string& tag = "Player", bool trigger = false, Vector2 size = {1, 1}) {
    GameObject* o = MakeObject(name, position, tag);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetBodyType(type);
    body->SetGravityScale(gravityScale);
    AddBox(*o, size, trigger);
    o->AddComponent<ContactLog>();
    return o;
  }

  // A box without a body: static, following its transform.
  GameObject* MakeStatic(const std::string& name, Vector3 position, const std::string& tag, bool trigger,
                         Vector2 size = {1, 1}) {
    GameObject* o = MakeObject(name, position, tag);
    AddBox(*o, size, trigger);
    o->AddComponent<ContactLog>();
    return o;
  }

  static BoxCollider2D* AddBox(GameObject& o, Vector2 size, bool trigger) {
    auto* box = o.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }

  static Strings& LogOf(GameObject* o) { return o->GetComponent<ContactLog>()->entries; }
  static Rigidbody2D& BodyOf(GameObject* o) { return *o->GetComponent<Rigidbody2D>(); }
  static Vector3 PositionOf(GameObject* o) { return o->GetTransform().GetPosition(); }
};

}  // namespace tuvari::physics_test
