/*
 * Runs an object pool inside a real engine and reads its counts, copies and positions back. The
 * fixture builds a pool of two templates and counts the loaded event; copies appear only at the
 * end of the first frame, so tests step the engine before asking for one. A copy counts as free by
 * being inactive in the hierarchy.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "foundation/object_pool.h"

namespace tuvari::test {
namespace {

class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() {
    GameObject* o = engine.CreateObject("Pool");
    engine.Build([&] {
      pool = o->AddComponent<ObjectPooling>();
      pool->_PrefabsToPool = {ObjectTemplate{"Pipe", nullptr}, ObjectTemplate{"Ground", nullptr}};
      // Amounts pair with the templates by index: 3 pipes, 1 ground.
      pool->_AmountToCreate = {3, 1};
    });
    // Must come after the pool is added, since a handler subscribed earlier is dropped.
    ObjectPooling::OnCompletelyLoaded.Add([this] { ++loaded; });
  }
  Engine engine;
  ObjectPooling* pool = nullptr;
  int loaded = 0;
};

TEST_F(ObjectPoolTest, FillsAtTheEndOfTheFrameAndRaisesOnce) {
  EXPECT_EQ(pool->GetCount("Pipe"), 0);
  engine.Step();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(pool->GetCount("Pipe"), 3);
  for (GameObject* copy : pool->GetAllObjects("Pipe")) {
    EXPECT_EQ(copy->GetName(), "Pipe");
    EXPECT_EQ(copy->GetParent(), pool->_PoolParentObj.Get());
  }
  engine.StepFrames(5);
  EXPECT_EQ(loaded, 1);
}

TEST_F(ObjectPoolTest, GrowsByTwoAndReturnsNothingOnThatCall) {
  engine.Step();
  // Without the activation, the next call could be given the same free copy again.
  for (int i = 0; i < 3; ++i) pool->GetObject("Pipe", false)->SetActive(true);
  // With all 3 active, this call grows the list to 5 yet returns null; the next call gets index 3.
  EXPECT_EQ(pool->GetObject("Pipe", true), nullptr);
  EXPECT_EQ(pool->GetAllObjects("Pipe").size(), 5u);
  GameObject* fourth = pool->GetObject("Pipe", true);
  EXPECT_EQ(fourth, pool->GetAllObjects("Pipe")[3]);
  EXPECT_EQ(fourth->GetTransform().GetPosition(), (Vector3{-100, -100, -100}));
  EXPECT_EQ(pool->GetCount("Pipe") + pool->CountActive("Pipe"), 5);
}

TEST_F(ObjectPoolTest, ACopyIsFreeOnceInactiveWhereverItLies) {
  engine.Step();
  GameObject* holder = engine.CreateObject("Holder");
  GameObject* copy = pool->GetObject("Ground", {1, 2, 0}, {}, Vector3::One());
  ASSERT_NE(copy, nullptr);
  copy->GetTransform().SetParent(&holder->GetTransform());
  EXPECT_EQ(pool->GetObject("Ground", false), nullptr);
  holder->SetActive(false);  // under an inactive parent: free again
  EXPECT_EQ(pool->GetObject("Ground", false), copy);
  EXPECT_EQ(pool->GetObject("Nothing", true), nullptr);
  EXPECT_EQ(pool->CountActive("Nothing"), 0);
}

// Two frames are enough for the pool to fill, so a count of 0 means the handler was gone.
TEST(ObjectPoolOrderTest, ASubscriberAddedBeforeThePoolLosesItsHandler) {
  Engine engine;
  int calls = 0;
  ObjectPooling::OnCompletelyLoaded.Add([&] { ++calls; });
  engine.CreateObject("Pool")->AddComponent<ObjectPooling>();
  engine.StepFrames(2);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tuvari::test
