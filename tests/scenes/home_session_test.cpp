/*
 * Watches the home screen of a launched session: its currency figures, the demo flight and the
 * feathers paid each minute. The first test gives a returning player a stored balance and income,
 * follows the demo bird through the menu pipes, then steps up to and past the first payment. The
 * second leaves home for a round and returns, to see the old demo flight go and a new one begin.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody2d.h"
#include "engine/ui/text.h"
#include "gameplay/menu_ai.h"
#include "gameplay/original_pipes.h"
#include "gameplay/pipe_spawner_menu.h"
#include "meta/currency_per_minute.h"
#include "meta/home_page.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

class HomeSessionTest : public SessionTest {
 protected:
  std::string TextOf(const char* name) { return engine.Find(name)->GetComponent<Text>()->GetText(); }
  MenuAI* DemoBird() { return engine.FindObjectOfType<MenuAI>(); }
};

TEST_F(HomeSessionTest, HomeShowsTheBarAndTheDemoFlightAndPaysTheIdleIncomeAfterAMinute) {
  // Stored before Launch, so that the session starts with this profile: 500 feathers and an income
  // of 12 a minute.
  StoreReturningPlayer(500, 12);
  Launch();
  ASSERT_TRUE(ReachHome());
  // Noted before Settle, whose steps already use up part of the first minute.
  const double shownAt = engine.GetTime().gameTime;
  ASSERT_TRUE(Settle());

  // The currency bar and the home figures.
  EXPECT_TRUE(Shown(Ui()._Currencies));
  EXPECT_EQ(TextOf("FeatherText"), "500");
  EXPECT_EQ(TextOf("GemText"), "0") << "no user record on this build";
  EXPECT_EQ(TextOf("FeatherAmount"), "12.000 <sprite=0> / MIN");
  EXPECT_NE(engine.Find("FeatherCounter"), nullptr);

  // The demo flight in the Home scene: its round plays and its bird flies.
  GameObject* demo = engine.Find("HomeDemo");
  ASSERT_NE(demo, nullptr);
  EXPECT_EQ(demo->GetScene()->GetName(), "Home");
  MenuAI* bird = DemoBird();
  ASSERT_NE(bird, nullptr);
  EXPECT_TRUE(GameController::RoundIsPlaying());
  EXPECT_EQ(bird->_Rigidbody->GetBodyType(), RigidbodyType2D::Dynamic);

  // Through the openings of the menu pipes, picking up their feathers.
  int passes = 0;
  const float birdX = bird->GetTransform().GetPosition().x;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    engine.Step();
    for (const auto& child : PipeSpawnerMenu::inst->_PipeParent->Children()) {
      if (!child->IsAlive() || !child->ActiveSelf()) continue;
      const Vector3 pair = child->GetTransform().GetPosition();
      // The window is 0.14 units wide, so at 60 frames a second a pair moving at up to 8.4 units a
      // second cannot slip through between frames. A slower pair may be counted twice, which is
      // why the bird's own pipe index is checked as well.
      if (std::fabs(pair.x - birdX) > 0.07f) continue;
      ++passes;
      EXPECT_LT(std::fabs(bird->GetTransform().GetPosition().y - pair.y), 9.195f - 0.55f) << "inside the opening";
      EXPECT_GE(pair.y, 5.5f);
      EXPECT_LE(pair.y, 9.1f);
    }
  }
  EXPECT_GE(passes, 6);
  EXPECT_GE(bird->curPipeIndex, 6);
  EXPECT_GT(HomePage::featherPerMinute, 0) << "demo feathers picked up";
  // 12 / 30 gives 0.4 feathers a pipe, so the sum has to be a multiple of 0.4. std::remainder
  // measures to the nearest multiple, so a float just below one also gives almost 0, where fmod
  // would give almost 0.4.
  EXPECT_NEAR(std::remainder(HomePage::featherPerMinute, 0.4f), 0, 1e-3f) << "12 a minute over 30 pipes each";
  EXPECT_NE(TextOf("FeatherCounter"), "0.000 <sprite=0>");
  EXPECT_FLOAT_EQ(App::m_PlayerProfile->_Feathers, 500) << "the demo's feathers are display only";

  // The idle income: 12 feathers once a minute of game time has passed since the interface woke.
  engine.StepSeconds(shownAt + 59.5 - engine.GetTime().gameTime);
  EXPECT_FLOAT_EQ(App::m_PlayerProfile->_Feathers, 500);
  engine.StepSeconds(1);
  EXPECT_FLOAT_EQ(App::m_PlayerProfile->_Feathers, 512);
  EXPECT_EQ(TextOf("FeatherText"), "512");
}

TEST_F(HomeSessionTest, ARoundRemovesTheDemoFlightAndTheReturnHomeStartsANewOne) {
  ASSERT_TRUE(LaunchHome());
  EXPECT_EQ(TextOf("FeatherText"), "0");
  EXPECT_EQ(engine.Find("FeatherAmount"), nullptr) << "hidden on the first launch";
  ASSERT_NE(engine.Find("HomeDemo"), nullptr);
  ASSERT_TRUE(PlayClassic());
  // Inactive objects are searched too: the demo has to be gone, not merely hidden.
  EXPECT_EQ(engine.FindIncludingInactive("HomeDemo"), nullptr);
  EXPECT_FALSE(HomePage::Instance()->idleStuff);
  ASSERT_TRUE(Click("HomeButton"));
  ASSERT_TRUE(ReachScene("Home"));
  GameObject* demo = engine.Find("HomeDemo");
  ASSERT_NE(demo, nullptr);
  // The page's handle has to point to the new demo; it was empty during the round.
  EXPECT_EQ(HomePage::Instance()->idleStuff.Get(), demo);
  engine.StepSeconds(0.2);
  EXPECT_TRUE(GameController::RoundIsPlaying());
  EXPECT_EQ(DemoBird()->_Rigidbody->GetBodyType(), RigidbodyType2D::Dynamic);
}

}  // namespace
}  // namespace tuvari::test
