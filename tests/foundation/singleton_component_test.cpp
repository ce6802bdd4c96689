/*
 * Checks how a one-per-type component is found, kept and replaced, and how two related components
 * survive scene loads. Each test creates its own Engine, adds components to its objects or scenes,
 * and reads the static instance and the log history. The two kinds of singleton settle duplicates
 * in opposite ways: SingletonComponent keeps the first instance and warns, while Context keeps the
 * newest.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "foundation/service_root.h"
#include "foundation/singleton_component.h"

namespace tuvari::test {
namespace {

class Service : public SingletonComponent<Service> {};
// Skips the base registration, like the advert manager.
class Unregistered : public SingletonComponent<Unregistered> {
 protected:
  // With no registration on waking, Instance() can return this type only by searching for it.
  void Awake() override {}
};

int Warnings() {
  int n = 0;
  for (const auto& m : Log::History()) n += m.type == LogType::Warning;
  return n;
}

TEST(SingletonComponentTest, FindsAnInstanceOnAnInactiveObject) {
  Engine engine;
  GameObject* o = engine.CreateObject("Holder");
  o->SetActive(false);
  Service* s = o->AddComponent<Service>();  // never wakes
  // Nothing has registered the component yet, so the read has to search inactive objects too.
  EXPECT_EQ(Service::Instance(), s);
}

TEST(SingletonComponentTest, AfterAnEmptyReadALaterInstanceIsFound) {
  Engine engine;
  // An empty result must not be remembered as final, or the next read would miss the new object.
  EXPECT_EQ(Unregistered::Instance(), nullptr);
  auto* u = engine.CreateObject("U")->AddComponent<Unregistered>();
  EXPECT_EQ(Unregistered::Instance(), u);
}

TEST(SingletonComponentTest, ASecondInstanceWarnsAndStaysUnregistered) {
  Engine engine;
  auto* first = engine.CreateObject("A")->AddComponent<Service>();
  // Cleared after the first instance, so the count and the last message belong to the second
  // alone.
  Log::ClearHistory();
  auto* second = engine.CreateObject("B")->AddComponent<Service>();
  ASSERT_EQ(Warnings(), 1);
  EXPECT_EQ(Log::History().back().message, "[SingletonComponent] Instance already set for type " + TypeNameOf<Service>());
  EXPECT_EQ(Service::Instance(), first);
  // The duplicate is not destroyed; it lives on although Instance() does not return it.
  EXPECT_TRUE(second->IsAlive());
}

TEST(SingletonComponentTest, TheNextScenesInstanceReplacesAnUnloadedOneSilently) {
  Engine engine;
  engine.Scenes().AddToBuild("One", [](Engine& e) { e.CreateObject("S1")->AddComponent<Service>(); });
  engine.Scenes().AddToBuild("Two", [](Engine& e) { e.CreateObject("S2")->AddComponent<Service>(); });
  engine.Scenes().LoadScene(0);
  engine.Step();
  ASSERT_EQ(Service::Instance()->GetName(), "S1");
  Log::ClearHistory();
  engine.Scenes().LoadScene(1);
  engine.Step();
  EXPECT_EQ(Service::Instance()->GetName(), "S2");
  // An instance that went away with its scene must not count as already set, or S2 would trigger
  // the duplicate warning.
  EXPECT_EQ(Warnings(), 0);
}

TEST(ContextTest, ANewerRootDestroysOnlyTheOlderComponent) {
  Engine engine;
  GameObject* old = engine.CreateObject("OldRoot");
  old->AddComponent<Context>();
  GameObject* fresh = engine.CreateObject("NewRoot");
  auto* newer = fresh->AddComponent<Context>();
  EXPECT_EQ(Context::Instance.Get(), newer);
  EXPECT_TRUE(old->IsAlive());
  // Only the component goes, so anything else on the old object keeps working.
  EXPECT_EQ(old->GetComponent<Context>(), nullptr);
  // The new root has moved to the persistent scene, where loading another scene does not unload
  // it.
  EXPECT_EQ(fresh->GetScene(), &engine.Scenes().GetPersistentScene());
}

TEST(KeepAcrossScenesTest, DisableOnAwakeLeavesAnInactiveSurvivor) {
  Engine engine;
  engine.Scenes().AddToBuild("Boot", [](Engine& e) {
    // The flag is set after AddComponent returns, so it takes effect only if Awake runs later than
    // this assignment.
    e.CreateObject("Panel")->AddComponent<KeepAcrossScenes>()->_DisableOnAwake = true;
  });
  engine.Scenes().AddToBuild("Home", [](Engine&) {});
  engine.Scenes().LoadScene(0);
  engine.Step();
  engine.Scenes().LoadScene(1);
  engine.Step();
  // The survivor is inactive, so the lookup has to include inactive objects.
  GameObject* panel = engine.FindIncludingInactive("Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
}  // namespace tuvari::test
