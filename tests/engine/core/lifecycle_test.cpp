#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/engine/core/recorder.h"

namespace tuvari::test {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the engine: components write to it while it shuts down
  Engine engine;

  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent);
    o->AddComponent<Recorder>(&journal);
    return o;
  }
};

TEST_F(LifecycleTest, SceneObjectsAllWakeAndEnableBeforeAnyStart) {
  engine.Scenes().AddToBuild("Level", [this](Engine&) {
    GameObject* a = Make("A");
    Make("B", a);
    Make("C");
  });
  engine.Scenes().LoadScene("Level");
  engine.Step();  // the load happens at the end of this frame
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}));
  journal.clear();
  engine.Step();
  Journal starts = Only(journal, ".Start");
  ASSERT_EQ(starts.size(), 3u);
  // Every Start comes before the first Update.
  size_t lastStart = 0, firstUpdate = journal.size();
  for (size_t i = 0; i < journal.size(); ++i) {
    if (journal[i].ends_with(".Start")) lastStart = i;
    if (journal[i].ends_with(".Update") && firstUpdate == journal.size()) firstUpdate = i;
  }
  EXPECT_LT(lastStart, firstUpdate);
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesWhenFirstActivated) {
  GameObject* parent = nullptr;
  engine.Build([&] {
    parent = engine.CreateObject("Parent");
    parent->SetActive(false);
    Make("Child", parent);
  });
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);  // hooks run inside the call
  EXPECT_EQ(journal, (Journal{"Child.Awake", "Child.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(journal.back(), "Child.OnDisable");
  parent->SetActive(true);
  EXPECT_EQ(journal.back(), "Child.OnEnable");
  EXPECT_EQ(Only(journal, ".Awake").size(), 1u);
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotEnableOrStart) {
  GameObject* o = engine.CreateObject("O");
  Recorder* r = nullptr;
  engine.Build([&] {
    r = o->AddComponent<Recorder>(&journal);
    r->SetEnabled(false);
  });
  engine.StepFrames(2);
  EXPECT_EQ(journal, (Journal{"O.Awake"}));
  r->SetEnabled(true);
  EXPECT_EQ(journal.back(), "O.OnEnable");
  engine.Step();
  EXPECT_EQ(Only(journal, ".Start").size(), 1u);
}

TEST_F(LifecycleTest, DestroyIsDeferredButTheHandleIsEmptyAtOnce) {
  GameObject* parent = Make("Parent");
  GameObject* child = Make("Child", parent);
  engine.Step();
  journal.clear();
  Handle<GameObject> handle(child);
  Handle<Recorder> component(child->GetComponent<Recorder>());
  engine.Destroy(child);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  EXPECT_EQ(parent->GetTransform().GetChildCount(), 1);  // still a child until the flush
  EXPECT_TRUE(journal.empty());
  engine.Step();
  EXPECT_EQ(parent->GetTransform().GetChildCount(), 0);
  EXPECT_EQ(Only(journal, "Child.OnDisable").size(), 1u);
  EXPECT_EQ(Only(journal, "Child.OnDestroy").size(), 1u);
  EXPECT_TRUE(Only(journal, "Child.Update").empty());
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndRunsTheirHooks) {
  GameObject* parent = Make("Parent");
  Make("Child", parent);
  engine.Step();
  journal.clear();
  engine.Destroy(parent);
  engine.Step();
  EXPECT_EQ(Only(journal, ".OnDestroy"), (Journal{"Parent.OnDestroy", "Child.OnDestroy"}));
  EXPECT_EQ(engine.Scenes().GetActiveScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateOfAComponentRunsItsHooksNow) {
  GameObject* o = Make("O");
  engine.Step();
  journal.clear();
  engine.DestroyImmediate(o->GetComponent<Recorder>());
  EXPECT_EQ(journal, (Journal{"O.OnDisable", "O.OnDestroy"}));
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  engine.Step();
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesInsideAddComponent) {
  GameObject* o = engine.CreateObject("O");
  o->AddComponent<Recorder>(&journal);
  EXPECT_EQ(journal, (Journal{"O.Awake", "O.OnEnable"}));
}

// Hooks that change the tree while the engine walks it.
class SelfDisabling : public Component {
 protected:
  void Awake() override { GetGameObject().SetActive(false); }
};

class DestroysSibling : public Component {
 public:
  Handle<GameObject> sibling;

 protected:
  void Update() override { GetEngine().Destroy(sibling.Get()); }
};

TEST_F(LifecycleTest, HooksMayDeactivateOrDestroyDuringTheWalk) {
  GameObject* keep = nullptr;
  engine.Build([&] {
    GameObject* a = engine.CreateObject("A");
    a->AddComponent<SelfDisabling>();
    a->AddComponent<Recorder>(&journal);
    keep = Make("Keep");
    auto* d = keep->AddComponent<DestroysSibling>();
    d->sibling = Make("Victim");
  });
  EXPECT_TRUE(Only(journal, "A.OnEnable").empty());  // it switched itself off in Awake
  engine.StepFrames(3);
  EXPECT_EQ(Only(journal, "Victim.OnDestroy").size(), 1u);
  EXPECT_TRUE(keep->IsAlive());
}

// Runs the action of its n-th Update, if any.
class FrameScript : public Component {
 public:
  std::map<int, std::function<void()>> at;

 protected:
  void Update() override {
    auto it = at.find(++updates_);
    if (it != at.end()) it->second();
  }

 private:
  int updates_ = 0;
};

class Quiet : public Component {};

// Which components update in each frame while a script switches others off and
// on during the pass: in creation order, each once, a component switched on
// ahead of the running one from the next frame, one behind it in this frame,
// also after the stage has let the switched-off ones go.
TEST_F(LifecycleTest, UpdatesFollowCreationOrderWhileComponentsAreSwitchedOffAndOnDuringThePass) {
  std::vector<Component*> a, later;  // a: before the script; later: after it
  FrameScript* script = nullptr;
  engine.Build([&] {
    a.push_back(Make("A")->GetComponent<Recorder>());
    script = engine.CreateObject("Script")->AddComponent<FrameScript>();
    Make("C");
    for (int i = 0; i < 20; ++i) later.push_back(Make("L" + std::to_string(i))->GetComponent<Recorder>());
    for (int i = 0; i < 40; ++i) engine.CreateObject("Quiet")->AddComponent<Quiet>();
  });
  auto set = [&](bool on, bool ahead, bool behind) {
    return [&, on, ahead, behind] {
      for (Component* c : ahead ? a : std::vector<Component*>{}) c->SetEnabled(on);
      for (Component* c : behind ? later : std::vector<Component*>{}) c->SetEnabled(on);
    };
  };
  script->at[1] = set(false, true, true);
  script->at[2] = set(true, true, true);
  script->at[3] = set(false, true, true);
  script->at[6] = set(true, true, true);
  std::vector<std::string> laterNames;
  for (int i = 0; i < 20; ++i) laterNames.push_back("L" + std::to_string(i) + ".Update");
  auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const std::vector<std::vector<std::string>> expected = {
      {"A.Update", "C.Update"},                           // 1: all off after A has run
      with({"C.Update"}, laterNames),                     // 2: the later ones back at once, A next frame
      with({"A.Update", "C.Update"}, {}),                 // 3: off again
      {"C.Update"},                                       // 4
      {"C.Update"},                                       // 5: the stage has let them go
      with({"C.Update"}, laterNames),                     // 6: back on
      with({"A.Update", "C.Update"}, laterNames),         // 7: all, in creation order
  };
  size_t seen = 0;
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    engine.Step();
    const std::vector<std::string> updates = Only(journal, ".Update");
    EXPECT_EQ(std::vector<std::string>(updates.begin() + static_cast<long>(seen), updates.end()), expected[frame])
        << "frame " << frame + 1;
    seen = updates.size();
  }
}

}  // namespace
}  // namespace tuvari::test
