/*
 * Checks scene loading, object lookup, reparenting and the printing of type names. The fixture
 * registers two small scenes whose builders create named objects, so a test can tell from Find
 * which scene's objects exist. Requested loads take effect while the engine steps, so tests step
 * before they look.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/type_name.h"
#include "engine/platform/log.h"

namespace tuvari::test {
namespace {

class SceneTest : public ::testing::Test {
 protected:
  // Build indexes follow the order of registration: "Boot" is 0 and "Home" is 1, which the tests
  // rely on when they load or compare by number.
  SceneTest() {
    engine.Scenes().AddToBuild("Boot", [](Engine& e) {
      e.CreateObject("Service");
      e.CreateObject("Scenery");
    });
    engine.Scenes().AddToBuild("Home", [](Engine& e) { e.CreateObject("HomeThing"); });
  }
  Engine engine;
};

TEST_F(SceneTest, SingleModeLoadKeepsOnlyTheObjectsMarkedToSurvive) {
  engine.Scenes().LoadScene("Boot");
  engine.Step();
  engine.DontDestroyOnLoad(engine.Find("Service"));
  std::vector<std::string> loaded;
  // Added after "Boot" has loaded, so the list holds just the second load.
  engine.Scenes().sceneLoaded.Add([&](const Scene& s) { loaded.push_back(s.GetName()); });
  engine.Scenes().LoadScene(1);
  engine.Step();
  EXPECT_NE(engine.Find("Service"), nullptr);
  EXPECT_EQ(engine.Find("Scenery"), nullptr);
  EXPECT_NE(engine.Find("HomeThing"), nullptr);
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetName(), "Home");
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetBuildIndex(), 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Home"}));
}

TEST_F(SceneTest, AsynchronousLoadCompletesOverFrames) {
  auto op = engine.Scenes().LoadSceneAsync("Home");
  ASSERT_TRUE(op);
  engine.Step();
  // The first step must not complete the load or show any of its objects; the second does both.
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(engine.Find("HomeThing"), nullptr);
  engine.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetName(), "Home");
}

TEST_F(SceneTest, UnknownSceneLogsAnErrorAndLoadsNothing) {
  Log::ClearHistory();
  EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
  ASSERT_FALSE(Log::History().empty());
  EXPECT_EQ(Log::History().back().type, LogType::Error);
  engine.Step();
  // Index -1 means that no scene of the build list has become active.
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetBuildIndex(), -1);
}

class Finder : public Component {};

TEST_F(SceneTest, LookupsCoverInactiveAndPersistentObjectsWhenAsked) {
  GameObject* kept = engine.CreateObject("Kept");
  kept->AddComponent<Finder>();
  engine.DontDestroyOnLoad(kept);
  kept->SetActive(false);
  EXPECT_EQ(engine.FindObjectOfType<Finder>(), nullptr);
  // The object is both inactive and moved out of the active scene, so this one lookup covers both
  // cases.
  EXPECT_NE(engine.FindObjectOfType<Finder>(true), nullptr);
  GameObject* root = engine.CreateObject("Canvas");
  GameObject* panel = engine.CreateObject("Panel", root);
  engine.CreateObject("Button", panel)->SetTag("Pipe");
  // A path is followed from the root by name, while a bare name also finds a nested object.
  EXPECT_EQ(engine.Find("Canvas/Panel/Button"), engine.Find("Button"));
  EXPECT_EQ(engine.FindGameObjectsWithTag("Pipe").size(), 1u);
  panel->SetActive(false);
  // The button itself was not switched off; an inactive ancestor is enough to hide it.
  EXPECT_EQ(engine.Find("Canvas/Panel/Button"), nullptr);
  EXPECT_NE(engine.FindIncludingInactive("Canvas/Panel/Button"), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
  GameObject* parent = engine.CreateObject("Parent");
  parent->GetTransform().SetPosition({10, 5, 0});
  parent->GetTransform().SetLocalScale({2, 2, 1});
  GameObject* child = engine.CreateObject("Child");
  child->GetTransform().SetPosition({12, 9, 0});
  child->GetTransform().SetParent(&parent->GetTransform(), true);
  // The parent's position and scale are taken out: (12 - 10) / 2 = 1 and (9 - 5) / 2 = 2.
  EXPECT_EQ(child->GetTransform().GetLocalPosition(), (Vector3{1, 2, 0}));
  EXPECT_EQ(child->GetTransform().GetPosition(), (Vector3{12, 9, 0}));
  child->GetTransform().SetParent(nullptr, false);
  // Without keeping the placement, the local values stay and, with no parent, become the world
  // position.
  EXPECT_EQ(child->GetTransform().GetPosition(), (Vector3{1, 2, 0}));
}

}  // namespace
}  // namespace tuvari::test

namespace tuvari::Original {
// Sits in a namespace directly under the project's, so the expected name keeps one qualifier after
// the project's is dropped.
struct Player {};
}  // namespace tuvari::Original

namespace tuvari::test {
namespace {
TEST(TypeNameTest, PrintsNamespacesWithDotsAndDropsTheProjectNamespace) {
  EXPECT_EQ(TypeNameOf<Original::Player>(), "Original.Player");
  EXPECT_EQ(TypeNameOf<Engine>(), "Engine");
}
}  // namespace
}  // namespace tuvari::test
