/*
 * Checks that the world matrices a transform keeps stay right when anything above it changes. A
 * table of changes runs in order on one small hierarchy, each building on the state left by the
 * one before. After each change, every living object's kept matrix, position and inverse are
 * compared with values rebuilt from the local ones; those reads also fill the kept values that the
 * next change has to make stale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace tuvari::test {
namespace {

// The world matrix computed afresh from the local values up the chain.
Matrix4x4 Fresh(const Transform& t) {
  const Matrix4x4 local = Matrix4x4::TRS(t.GetLocalPosition(), t.GetLocalEulerAngles(), t.GetLocalScale());
  const Transform* parent = t.GetParent();
  // The parent's matrix stands on the left, so a point goes through the local map first and then
  // up the chain.
  return parent ? Fresh(*parent) * local : local;
}

void ExpectSame(const Matrix4x4& a, const Matrix4x4& b, const std::string& what) {
  // Compared exactly, without a tolerance: the kept matrix has to come out bit for bit equal in
  // value to the fresh one, so a change in the order of the arithmetic can fail here too.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(a.m[i][j], b.m[i][j]) << what << " [" << i << "][" << j << "]";
  EXPECT_EQ(a.t, b.t) << what;
}

// A world placement read once is kept, so each change must reach every
// placement below it: after each step of the table (and after reading every
// placement in between) the kept ones equal the ones computed afresh.
TEST(TransformTest, KeptWorldPlacementsFollowEveryChangeUpAndAcrossTheHierarchy) {
  Engine engine;
  GameObject* root = engine.CreateObject("Root");
  GameObject* parent = engine.CreateObject("Parent", root);
  GameObject* child = engine.CreateObject("Child", parent);
  GameObject* other = engine.CreateObject("Other");
  // Null until its step creates it; the steps capture it by reference and the loop skips it until
  // then.
  GameObject* later = nullptr;
  struct Step {
    const char* name;
    std::function<void()> change;
  };
  const std::vector<Step> steps = {
      {"root moves", [&] { root->GetTransform().SetLocalPosition({3, -2, 0}); }},
      {"root turns", [&] { root->GetTransform().SetLocalEulerAngles({0, 0, 30}); }},
      {"parent scales", [&] { parent->GetTransform().SetLocalScale({2, 0.5f, 1}); }},
      {"child placed in the world", [&] { child->GetTransform().SetPosition({1, 1, 0}); }},
      {"child turned in the world", [&] { child->GetTransform().SetEulerAngles({0, 0, -45}); }},
      {"root moves again", [&] { root->GetTransform().SetLocalPosition({-7, 4, 0}); }},
      {"child to another parent, placement kept", [&] { child->GetTransform().SetParent(&other->GetTransform()); }},
      {"the other parent moves", [&] { other->GetTransform().SetLocalPosition({10, 0, 0}); }},
      {"the old parent goes",
       [&] {
         // The child has already moved to the other parent, so it does not go with this one.
         engine.Destroy(parent);
         engine.Step();  // freed at the frame's end
       }},
      {"a new object, perhaps where the old parent was",
       [&] {
         later = engine.CreateObject("Later");
         later->GetTransform().SetLocalPosition({0, 5, 0});
         // Keeps the child's local values, so its world placement changes with the new parent.
         child->GetTransform().SetParent(&later->GetTransform(), false);
       }},
      {"the new parent turns", [&] { later->GetTransform().SetLocalEulerAngles({0, 0, 90}); }},
  };
  for (const Step& step : steps) {
    step.change();
    // Built anew after each step, so it picks up the later object; the old parent is left out
    // because its pointer dangles once it is freed.
    for (GameObject* o : {root, other, child, later}) {
      if (!o || !o->IsAlive()) continue;
      const Transform& t = o->GetTransform();
      const Matrix4x4 fresh = Fresh(t);
      ExpectSame(t.LocalToWorldMatrix(), fresh, std::string(step.name) + ": " + o->GetName());
      EXPECT_EQ(t.GetPosition(), fresh.t) << step.name << ": " << o->GetName();
      ExpectSame(t.WorldToLocalMatrix(), fresh.Inverse(), std::string(step.name) + ": " + o->GetName() + " inverse");
    }
  }
  EXPECT_EQ(child->GetParent(), later);
}

}  // namespace
}  // namespace tuvari::test
