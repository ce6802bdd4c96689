/*
 * Checks that calls made through the widget, menu and round hooks arrive in the meta layer while
 * its hooks are installed, and go nowhere after a reset. The analytics test builds its own engine
 * and recording service; the others share a shell fixture with an upgrade ladder, a home page and
 * a per-minute counter. Tests call a hook from the caller's side and look for the effect on the
 * meta object at the other end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/text.h"
#include "foundation/simple_sprite_manager.h"
#include "foundation/sprite_animation.h"
#include "foundation/widget_hooks.h"
#include "gameplay/menu_ai.h"
#include "gameplay/menu_hooks.h"
#include "gameplay/round_hooks.h"
#include "meta/currency_per_minute.h"
#include "meta/home_page.h"
#include "meta/meta_hooks.h"
#include "meta/panel.h"
#include "meta/upgrade_manager.h"
#include "services/firebase_manager.h"
#include "services/local_analytics_service.h"
#include "tests/meta/shell_fixture.h"

namespace tuvari::test {
namespace {

TEST(MetaHooksTest, ButtonEventsReachTheAnalyticsFacadeWithTheirParameters) {
  auto service = std::make_unique<LocalAnalyticsService>();
  service->recordEvents = true;
  // The raw pointer is taken before ownership moves to AnalyticsService. It serves the checks
  // below, which must come before the service is replaced at the end.
  LocalAnalyticsService* recorded = service.get();
  AnalyticsService::Install(std::move(service));
  Engine engine;
  engine.CreateObject("Analytics")->AddComponent<FirebaseManager>();
  MetaHooks::Install();
  WidgetHooks::LogAnalyticsEvent("open_shop", {});
  WidgetHooks::LogAnalyticsEvent("share", {{"place", "rank_up"}});
  // The event logged after this reset must not be recorded, which is why two events are expected
  // from three calls.
  MetaHooks::Reset();
  WidgetHooks::LogAnalyticsEvent("dropped", {});
  ASSERT_EQ(recorded->events.size(), 2u);
  EXPECT_EQ(recorded->events[0].name, "open_shop");
  EXPECT_EQ(std::get<std::string>(recorded->events[1].params.at("place")), "rank_up");
  AnalyticsService::Install(nullptr);
}

// The shell with the hooks installed, the upgrade ladder (hidden, never
// opened) and the home page with its demo-flight counter.
class MetaHooksShellTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    profile = &MakeProfile();
    // This counter is static and outlives the fixture's objects, so it is zeroed on both sides of
    // a test.
    HomePage::featherPerMinute = 0;
    engine.Build([&] {
      GameObject* screen = engine.CreateObject("UpgradeScreen");
      // The screen is switched off before the ladder is added, so the ladder is never shown and
      // the hook has to find it on an inactive object.
      screen->SetActive(false);
      ladder = screen->AddComponent<UpgradeManager>();
      home = ui->_Home->AddComponent<HomePage>();
      home->_FeatherCounter = CreateUiObject(engine, "FeatherCounter", ui->_Home.Get()).AddComponent<Text>();
      engine.CreateObject("CurrencyPerMinute")->AddComponent<CurrencyPerMinute>();
    });
  }
  void TearDown() override {
    HomePage::featherPerMinute = 0;
    ShellTest::TearDown();
  }
  // The demo bird with its wing animation, and the sprite manager it takes its frames from.
  MenuAI* BuildDemoBird(SimpleSpriteManager*& sprites) {
    MenuAI* bird = nullptr;
    engine.Build([&] {
      sprites = engine.CreateObject("Sprites")->AddComponent<SimpleSpriteManager>();
      sprites->spriteSets.push_back({SpriteLibrary::Get("bird_red"), SpriteLibrary::Get("bird_blue"),
                                     SpriteLibrary::Get("bird_green")});
      GameObject* object = engine.CreateObject("DemoBird");
      // The body and the wings child are in place before MenuAI is added, so the bird finds them
      // whenever it looks.
      object->AddComponent<Rigidbody2D>();
      engine.CreateObject("Wings", object)->AddComponent<SpriteAnimation>();
      bird = object->AddComponent<MenuAI>();
    });
    return bird;
  }

  PlayerProfile* profile = nullptr;
  UpgradeManager* ladder = nullptr;
  HomePage* home = nullptr;
};

TEST_F(MetaHooksShellTest, TheDemoBirdListensToTheLaddersUpgradesUntilItIsDestroyed) {
  EXPECT_EQ(MenuHooks::UpgradeAcquiredEvent(), &ladder->OnUpgradeAcquired) << "found though never opened";
  SimpleSpriteManager* sprites = nullptr;
  MenuAI* bird = BuildDemoBird(sprites);
  auto* wings = bird->GetGameObject().GetComponentInChildren<SpriteAnimation>(true);
  ASSERT_FALSE(wings->GetFrames().empty());
  EXPECT_FALSE(ladder->OnUpgradeAcquired.IsEmpty());
  // Changing the source set alone does not prove anything; the bird has to fetch its frames again
  // when the event is raised. Frame 0 then turns from the old sprite into the new one.
  sprites->spriteSets.front().sprite1 = SpriteLibrary::Get("bird");
  ladder->OnUpgradeAcquired.Raise(0);
  EXPECT_EQ(wings->GetFrames()[0], SpriteLibrary::Get("bird")) << "the upgrade reached the bird";
  engine.Destroy(&bird->GetGameObject());
  // The step comes between destroying the bird and the check, by which time its listener must be
  // gone. A listener left behind would be called on a destroyed object at the next upgrade.
  engine.Step();
  EXPECT_TRUE(ladder->OnUpgradeAcquired.IsEmpty());

  engine.Destroy(&ladder->GetGameObject());
  engine.Step();
  EXPECT_EQ(MenuHooks::UpgradeAcquiredEvent(), nullptr) << "no ladder, no event";
}

// One pickup is worth the rate divided by 30, so 45 gives 1.5 and two pickups give 3. The
// profile's balance must stay at 0, because the demo flight only feeds the counter on the home
// page.
TEST_F(MetaHooksShellTest, ADemoFeatherAddsOnePipesShareToTheHomeCounter) {
  profile->_FeatherRatePerMinute = 45;  // 1.5 a pipe over 30 pipes
  MenuHooks::FeatherPickedUp();
  MenuHooks::FeatherPickedUp();
  EXPECT_FLOAT_EQ(HomePage::featherPerMinute, 3);
  EXPECT_EQ(home->_FeatherCounter->GetText(), "3.000 <sprite=0>");
  EXPECT_FLOAT_EQ(profile->_Feathers, 0) << "display only";
}

TEST_F(MetaHooksShellTest, TheRaceOpensTheSwitchboardsGameplayPanel) {
  ASSERT_FALSE(Shown(ui->_Gameplay));
  RoundHooks::OpenGameplay(true);
  EXPECT_TRUE(Shown(ui->_Gameplay));
  MetaHooks::Reset();
  // The first call left the panel open, so it is closed by hand here; otherwise the last check
  // could not tell a dead hook from a working one.
  SetPanel(ui->_Gameplay, false);
  RoundHooks::OpenGameplay(true);
  EXPECT_FALSE(Shown(ui->_Gameplay)) << "emptied by the reset";
}

}  // namespace
}  // namespace tuvari::test
