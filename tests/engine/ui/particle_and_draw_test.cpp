/*
 * Steps a test engine through particle bursts and collects draw items, then checks both against
 * worked-out values. The burst tests share one initially switched-off object and a counter that
 * its finished callback raises, so each test sets its options first and then starts the flight by
 * switching the object on. Time passes only through the engine's step calls, which makes the
 * elapsed seconds exact enough to reason about lifetimes. The draw list test builds a small scene
 * across two canvases, steps once and reads the collected items by index, so its later checks rely
 * on the name order verified first.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_particle_burst.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace tuvari::test {
namespace {

class ParticleBurstTest : public UiTestScene {
 protected:
  UiParticleBurst* burst = nullptr;
  int finished = 0;

  void SetUp() override {
    UiTestScene::SetUp();
    GameObject& object = Element("Coins", nullptr, 100, 100, 50, 50);
    // Switched off before the component is added, so nothing plays until the count, lifetime and
    // listener are in place and the test has set its own options.
    object.SetActive(false);
    burst = object.AddComponent<UiParticleBurst>();
    burst->count = 8;
    burst->lifetime = 1;
    burst->onFinished.AddListener([this] { ++finished; });
  }
};

TEST_F(ParticleBurstTest, FinishedRunsOnceWhenTheLastParticleEnds) {
  burst->GetGameObject().SetActive(true);  // plays when switched on
  EXPECT_TRUE(burst->IsPlaying());
  EXPECT_EQ(burst->Particles().size(), 8u);
  engine.StepSeconds(0.5);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(burst->IsRunning());
  engine.StepSeconds(0.6);  // every lifetime is at most 1 s
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(burst->IsRunning());
  engine.StepSeconds(1);
  EXPECT_EQ(finished, 1);

  // Played again, with the game clock stopped: it waits unless it runs on unscaled time.
  Time::SetTimeScale(0);
  burst->Play();
  engine.StepSeconds(2);
  EXPECT_EQ(finished, 1);
  // Changed in mid-run without another Play: the 2 s above counted for nothing at time scale 0,
  // and 1.1 s of unscaled time now outlast the 1 s lifetime.
  burst->useUnscaledTime = true;
  engine.StepSeconds(1.1);
  EXPECT_EQ(finished, 2);
  Time::SetTimeScale(1);
}

TEST_F(ParticleBurstTest, ParticlesEndOnTheAttractor) {
  RectTransform& counter = *Element("Counter", nullptr, 800, 900, 100, 50).GetComponent<RectTransform>();
  burst->attractor = &counter;
  burst->lifetimeSpread = 0;  // every particle lives exactly 1 s
  burst->GetGameObject().SetActive(true);
  engine.StepSeconds(0.2);
  // Particle positions are compared in the burst's own local space, so the counter's world centre
  // has to be converted first.
  const Vector2 target = burst->GetTransform().InverseTransformPoint(Vector3(counter.GetWorldCenter())).XY();
  for (const UiParticle& p : burst->Particles()) EXPECT_GT(Vector2::Distance(p.position, target), 300);
  engine.StepSeconds(0.75);
  // At 0.95 s of an exact 1 s life the particles must still exist; with an empty list the loop
  // below would pass without checking anything.
  ASSERT_FALSE(burst->Particles().empty());
  for (const UiParticle& p : burst->Particles()) EXPECT_LT(Vector2::Distance(p.position, target), 60);
  engine.StepSeconds(0.2);
  EXPECT_EQ(finished, 1);
}

TEST_F(ParticleBurstTest, StoppingALoopLetsItFinishAndClearingSkipsTheCallback) {
  burst->looping = true;
  burst->GetGameObject().SetActive(true);
  engine.StepSeconds(3.5);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(burst->IsPlaying());
  // Stop without an argument ends the looping but lets live particles run out. None has more than
  // 1 s left, so 1.1 s is enough for the single callback.
  burst->Stop();
  engine.StepSeconds(1.1);
  EXPECT_EQ(finished, 1);

  burst->Play();
  burst->Stop(true);
  engine.StepSeconds(1.1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(burst->IsRunning());
}

TEST_F(ParticleBurstTest, SameSeedSameFlight) {
  burst->GetGameObject().SetActive(true);
  engine.StepFrames(5);
  // A copy, not a reference, because the second Play refills the burst's own list.
  const std::vector<UiParticle> first = burst->Particles();
  burst->Play();
  engine.StepFrames(5);
  ASSERT_EQ(burst->Particles().size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(burst->Particles()[i].position, first[i].position);
}

using DrawListTest = UiTestScene;

TEST_F(DrawListTest, ItemsComeBackToFrontWithWhatTheRendererNeeds) {
  Image& back = Panel("Back", nullptr, 0, 0, 1000, 1000);
  back.SetColor(Color(0, 0, 1, 1));
  Image& faded = Panel("Faded", nullptr, 100, 100, 200, 100);
  auto* group = faded.GetGameObject().AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  faded.SetColor(Color(1, 1, 1, 0.8f));
  Text& label = *Element("Label", &faded.GetGameObject(), 0, 0, 200, 100).AddComponent<Text>();
  label.SetText("+ <sprite=0>");
  GameObject* top = MakeCanvas("Top", 1);
  Panel("Badge", top, 900, 900, 50, 50);

  Image& view = Panel("View", nullptr, 500, 500, 100, 100);
  view.GetGameObject().AddComponent<RectMask2D>();
  Panel("Row", &view.GetGameObject(), 50, 50, 100, 100);
  engine.Step();

  std::vector<UiDrawItem> items = CollectUiDrawItems(engine);
  std::vector<std::string> names;
  for (const UiDrawItem& item : items) names.push_back(item.graphic->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"Back", "Faded", "Label", "View", "Row", "Badge"}));
  // The graphic's own alpha is multiplied by its group's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(items[1].color.a, 0.8f * 0.5f);
  EXPECT_EQ(items[2].text, &label);
  EXPECT_EQ(items[2].text->GetRuns().back().kind, TextRun::Kind::Sprite);
  EXPECT_EQ(items[1].corners[0], Vector2(100, 100));
  EXPECT_EQ(items[1].corners[2], Vector2(300, 200));
  // The mask clips its children but not the graphic on its own object, so View has no clip and Row
  // carries View's rectangle.
  EXPECT_FALSE(items[3].clip);
  ASSERT_TRUE(items[4].clip);
  EXPECT_EQ(*items[4].clip, (Rect{500, 500, 100, 100}));
  EXPECT_EQ(items[5].canvas, top->GetComponent<Canvas>());

  // A pressed button shows its pressed tint.
  Button& button = MakeButton("Button", nullptr, 700, 100, 100, 100, nullptr);
  Down({750, 150});
  engine.Step();
  EXPECT_EQ(button.GetComponent<Image>()->GetRenderColor(), button.colors.pressedColor);
  Up({750, 150});
  engine.Step();
  EXPECT_EQ(button.GetComponent<Image>()->GetRenderColor(), Color::White());
  button.interactable = false;
  engine.Step();
  EXPECT_EQ(button.GetComponent<Image>()->GetRenderColor(), button.colors.disabledColor);
}

}  // namespace
}  // namespace tuvari::test
