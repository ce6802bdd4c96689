/*
 * Follows scene changes made behind a cloud overlay. A request slides the clouds in; once they
 * cover the screen the loader loads the scene and runs the caller's callback, and then the clouds
 * leave on the other side and return to their starting place. The fixture registers three scenes,
 * starts in the first and keeps pointers to the loader and overlay, which live on across loads.
 * Tests advance frames until a condition holds, then check the active scene, the callbacks, the
 * load count and the clouds' x.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "foundation/cloud_transition.h"
#include "foundation/scene_loader.h"
#include "foundation/service_root.h"
#include "foundation/tween_move.h"

namespace tuvari::test {
namespace {

constexpr float kCloudsStartX = 1000;  // where the cloud layer waits, off to the right

// Start-up scene (build index 0) with the service root, the loader and the
// cloud overlay, then "Home" and "Trophy", each with a marker object.
class SceneLoaderTest : public ::testing::Test {
 protected:
  Engine engine;
  SceneLoader* loader = nullptr;
  CloudTransition* cloud = nullptr;
  RectTransform* layer = nullptr;
  int loads = 0;

  void SetUp() override {
    engine.SetScreenSize(540, 960);
    UiEventSystem::Install(engine);
    engine.Scenes().AddToBuild("Boot", [this](Engine& e) { BuildBoot(e); });
    engine.Scenes().AddToBuild("Home", [](Engine& e) { e.CreateObject("HomeMarker"); });
    engine.Scenes().AddToBuild("Trophy", [](Engine& e) { e.CreateObject("TrophyMarker"); });
    engine.Scenes().LoadScene(0);
    engine.Step();
    // Subscribed after the start-up scene has loaded, so loads counts only the changes a test asks
    // for.
    engine.Scenes().sceneLoaded.Add([this](const Scene&) { ++loads; });
  }

  // Fills the fixture's raw pointers. They stay usable after Boot is unloaded because the service
  // root and the overlay persist; BootMarker stays an ordinary scene object, so its absence proves
  // that Boot was replaced.
  void BuildBoot(Engine& e) {
    GameObject* services = e.CreateObject("Services");
    services->AddComponent<Context>();
    loader = services->AddComponent<SceneLoader>();
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject& overlay = CreateUiObject(e, "Clouds", canvas);
    auto* self = overlay.GetComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta make the overlay as large as its canvas.
    self->SetAnchors({0, 0}, {1, 1});
    self->SetSizeDelta({0, 0});
    cloud = overlay.AddComponent<CloudTransition>();
    GameObject& clouds = CreateUiObject(e, "Layer", &overlay);
    layer = clouds.GetComponent<RectTransform>();
    layer->SetAnchoredPosition({kCloudsStartX, 0});
    // The entry move takes the layer from x = 1000 to x = 0 in half a second. The tests read x = 0
    // as covered and x below 0 as leaving.
    auto* in = clouds.AddComponent<TweenMove>();
    in->_TargetComponent = layer;
    in->_Duration = 0.5f;
    cloud->_In = in;
    cloud->_self = self;
    cloud->_child = layer;
    loader->cloudTransition = cloud;
    e.CreateObject("BootMarker");
  }

  std::string ActiveScene() { return engine.Scenes().GetActiveScene().GetName(); }
  bool OverlayUp() const { return cloud->GetGameObject().ActiveSelf(); }
  float CloudsX() const { return layer->GetAnchoredPosition().x; }
  // The condition is tested before each step, so one that already holds costs no frame. It is
  // evaluated once more for the result and therefore has to bear repeated calls. Returns false if
  // it still fails after maxFrames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 300) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine.Step();
    return done();
  }
  // Steps until the overlay is idle again.
  void Settle() { ASSERT_TRUE(StepUntil([this] { return !OverlayUp() && !loader->IsLoading(); })); }
};

TEST_F(SceneLoaderTest, TheOverlayWaitsIdleAcrossLoadsAndIsTheSingleton) {
  EXPECT_FALSE(OverlayUp());
  EXPECT_EQ(CloudTransition::Instance(), cloud);
  EXPECT_EQ(cloud->GetGameObject().GetScene(), &engine.Scenes().GetPersistentScene());
  EXPECT_EQ(Context::Instance->GetGameObject().GetComponent<SceneLoader>(), loader);
}

TEST_F(SceneLoaderTest, ASceneChangeCoversLoadsRunsTheCallbackThenUncovers) {
  for (const char* target : {"Home", "Trophy"}) {
    std::string previous = ActiveScene();
    std::vector<std::string> seen;
    // The callback records the scene, its marker and the cover as they are at the moment it runs,
    // which later checks could no longer see. It captures locals by reference, so it has to run
    // before this loop pass ends; the wait below ensures that.
    loader->LoadScene(target, [&] {
      seen.push_back(ActiveScene());
      seen.push_back(engine.Find(std::string(target) + "Marker") ? "marker" : "no marker");
      seen.push_back(OverlayUp() && CloudsX() == 0 && cloud->IsShown() ? "covered" : "not covered");
    });
    EXPECT_TRUE(OverlayUp());
    // 0.3 s of the 0.5 s entry move: the clouds are on their way but do not cover yet.
    engine.StepSeconds(0.3);
    EXPECT_EQ(ActiveScene(), previous);  // nothing loads before the cover is complete
    EXPECT_GT(CloudsX(), 0);
    ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, (std::vector<std::string>{target, "marker", "covered"}));
    engine.Step();
    EXPECT_LT(CloudsX(), 0);  // the uncovering starts after the callback
    Settle();
    EXPECT_FALSE(cloud->IsShown());
    EXPECT_FLOAT_EQ(CloudsX(), kCloudsStartX);  // back where the clouds were created
    EXPECT_EQ(loader->LastLoadedScene(), target);
    // Still three entries after the overlay has gone idle, so the callback ran once.
    EXPECT_EQ(seen.size(), 3u);
  }
  EXPECT_EQ(loads, 2);  // one load per change: the entry move ran once per Show
  EXPECT_EQ(engine.Find("BootMarker"), nullptr);
  EXPECT_NE(engine.Find("Services"), nullptr);
}

TEST_F(SceneLoaderTest, AChangeIsUnderWayFromTheRequestUntilTheCloudsStartToLeave) {
  EXPECT_FALSE(loader->IsChangingScene());
  bool inCallback = false;
  // Stores the state seen from inside the callback: the change still counts as under way there,
  // since the clouds have not begun to leave.
  loader->LoadScene("Home", [&] { inCallback = loader->IsChangingScene(); });
  EXPECT_TRUE(loader->IsChangingScene()) << "covering";
  ASSERT_TRUE(StepUntil([&] { return loader->IsLoading(); }));
  EXPECT_TRUE(loader->IsChangingScene()) << "loading";
  ASSERT_TRUE(StepUntil([&] { return cloud->IsUncovering(); }));
  EXPECT_TRUE(inCallback);
  EXPECT_FALSE(loader->IsChangingScene()) << "the clouds leaving";
  // Requested while the clouds are leaving, so the state goes from false back to true without the
  // overlay becoming idle first.
  loader->LoadScene("Trophy");
  EXPECT_TRUE(loader->IsChangingScene()) << "turned back for the next change";
  Settle();
  EXPECT_FALSE(loader->IsChangingScene());
  // Two ways for a change to end without a load: an unknown scene name, and a loader whose object
  // is switched off. Both still cover and uncover, and the state has to return to false
  // afterwards.
  for (bool switchedOff : {false, true}) {
    loader->GetGameObject().SetActive(!switchedOff);
    loader->LoadScene(switchedOff ? "Home" : "Nowhere");
    EXPECT_TRUE(loader->IsChangingScene()) << "covering, switched off: " << switchedOff;
    Settle();
    EXPECT_FALSE(loader->IsChangingScene()) << "nothing loaded, switched off: " << switchedOff;
  }
  // Switched on again so that the empty name alone explains why no change starts.
  loader->GetGameObject().SetActive(true);
  loader->LoadScene("");
  EXPECT_FALSE(loader->IsChangingScene());
}

TEST_F(SceneLoaderTest, TheLatestRequestBeforeTheCoverWins) {
  int first = 0, second = 0;
  loader->LoadScene("Home", [&] { ++first; });
  // The clouds need 0.5 s, so the second request arrives before any load has begun. It replaces
  // the first, whose callback is dropped: one load, one call.
  engine.StepSeconds(0.2);
  loader->LoadScene("Trophy", [&] { ++second; });
  Settle();
  EXPECT_EQ(ActiveScene(), "Trophy");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(loads, 1);
}

TEST_F(SceneLoaderTest, ARequestDuringALoadLoadsNextWhileStillCovered) {
  int first = 0, second = 0;
  loader->LoadScene("Home", [&] { ++first; });
  ASSERT_TRUE(StepUntil([&] { return loader->IsLoading(); }));
  EXPECT_TRUE(loader->LoadScene("Trophy", [&] { ++second; }));
  bool uncoveredBetween = false;
  ASSERT_TRUE(StepUntil([&] {
    // Home being active with the clouds away from x = 0 would mean the player had seen it between
    // the two loads.
    if (ActiveScene() == "Home" && CloudsX() != 0) uncoveredBetween = true;
    return !OverlayUp() && !loader->IsLoading();
  }));
  EXPECT_FALSE(uncoveredBetween);
  EXPECT_EQ(ActiveScene(), "Trophy");
  // The load of Home was already running and completes, so there are two loads, but its callback
  // is dropped in favour of the newer request's.
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(SceneLoaderTest, AShowWhileUncoveringTurnsBackAndLoads) {
  loader->LoadScene("Home");
  // A negative x means the clouds have begun to leave on the far side, so the next request has to
  // turn them back.
  ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Home" && CloudsX() < 0; }));
  int called = 0;
  loader->LoadScene("Trophy", [&] { ++called; });
  Settle();
  EXPECT_EQ(ActiveScene(), "Trophy");
  EXPECT_EQ(called, 1);
  EXPECT_FLOAT_EQ(CloudsX(), kCloudsStartX);
}

TEST_F(SceneLoaderTest, ReloadCurrentSceneLoadsTheLastOneAgain) {
  Log::ClearHistory();
  int called = 0;
  EXPECT_FALSE(loader->ReloadCurrentScene([&] { ++called; }));  // nothing loaded through the loader yet
  EXPECT_EQ(Log::History().back().message, "Scene name cannot be null or empty.");
  EXPECT_FALSE(OverlayUp());
  loader->LoadScene("Home");
  Settle();
  // Renaming the marker tells a real reload from none: the rebuilt scene has a new HomeMarker, and
  // the renamed object is gone.
  engine.Find("HomeMarker")->SetName("Old");
  loader->ReloadCurrentScene([&] { ++called; });
  Settle();
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_NE(engine.Find("HomeMarker"), nullptr);
  EXPECT_EQ(engine.Find("Old"), nullptr);
  EXPECT_EQ(called, 1);
}

TEST_F(SceneLoaderTest, AnEmptyNameOnlyWarns) {
  Log::ClearHistory();
  int called = 0;
  EXPECT_FALSE(loader->LoadScene("", [&] { ++called; }));
  ASSERT_EQ(Log::History().size(), 1u);
  EXPECT_EQ(Log::History()[0].type, LogType::Warning);
  EXPECT_EQ(Log::History()[0].message, "Scene name cannot be null or empty.");
  // A full second is twice the length of the entry move, enough to show that no cover was started.
  engine.StepSeconds(1);
  EXPECT_FALSE(OverlayUp());
  EXPECT_EQ(called, 0);
}

TEST_F(SceneLoaderTest, AnUnknownSceneLogsUncoversAndStaysWhereItWas) {
  Log::ClearHistory();
  int called = 0;
  // Refused at once by the return value, yet the overlay still covers and uncovers, so the test
  // has to settle before it looks.
  EXPECT_FALSE(loader->LoadScene("Nowhere", [&] { ++called; }));
  Settle();
  EXPECT_EQ(ActiveScene(), "Boot");
  EXPECT_NE(engine.Find("BootMarker"), nullptr);
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(cloud->IsShown());
  bool errorLogged = false;
  for (const auto& line : Log::History()) errorLogged |= line.type == LogType::Error;
  EXPECT_TRUE(errorLogged);
  EXPECT_TRUE(loader->LoadScene("Home", [&] { ++called; }));  // the loader is free again
  Settle();
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_EQ(called, 1);
}

TEST_F(SceneLoaderTest, AFailingCallbackStillUncovers) {
  // Thrown once Home is already active. The exception must not reach the engine step, and the
  // uncovering must not depend on the callback returning normally.
  loader->LoadScene("Home", [] { throw std::runtime_error("panel missing"); });
  Settle();
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_FALSE(cloud->IsShown());
}

TEST_F(SceneLoaderTest, AnOverlayWithoutAnEntryMoveCoversAtOnce) {
  // Leaves the entry move with nothing to move. The cover has to count as complete without it, or
  // the load would wait for an end that never comes.
  layer->GetGameObject().GetComponent<TweenMove>()->_TargetComponent = nullptr;
  int called = 0;
  loader->LoadScene("Home", [&] { ++called; });
  Settle();
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_EQ(called, 1);
}

TEST_F(SceneLoaderTest, ALoaderThatCannotRunItsLoadUncovers) {
  // An inactive object cannot carry the load through. The overlay must leave again by itself, with
  // Boot still active and the loader not stuck in its loading state.
  loader->GetGameObject().SetActive(false);
  int called = 0;
  EXPECT_FALSE(loader->LoadScene("Home", [&] { ++called; })) << "it will not call back";
  Settle();
  EXPECT_EQ(ActiveScene(), "Boot");
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(loader->IsLoading());
}

}  // namespace
}  // namespace tuvari::test
