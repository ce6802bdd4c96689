/*
 * Runs the lobby that precedes a race: a count climbs to 100 while icons jump into place, then the
 * start button unlocks and hands over to the race. SetUp builds the race first and the lobby on
 * top of it, with a digit counter that shows the count. The tests step the engine on real or game
 * time and read the progress back through CountSteps, Icons and Shown. Clicking the button
 * destroys the lobby, after which only the race objects may be used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/ai_setup.h"
#include "gameplay/score_controller1.h"
#include "tests/gameplay/rivals_fixture.h"

namespace tuvari::test {
namespace {

// The race with its lobby: four start slots, four landing spots, the start
// button, the banner and the counter.
class RivalsLobbyTest : public RivalsTest {
 protected:
  void SetUp() override {
    BuildRace();
    // The race must exist before this, because waking the lobby sets up its birds and spawner.
    engine.Build([this] {
      GameObject& root = CreateUiObject(engine, "Lobby", nullptr);
      lobby = root.AddComponent<AISetup>();
      lobby->birdPrefab = ObjectTemplate{"Icon", [](GameObject& icon) { icon.AddComponent<RectTransform>(); }};
      for (int i = 0; i < 4; ++i) {
        lobby->contentParent.emplace_back(&CreateUiObject(engine, "Slot" + std::to_string(i), &root));
        lobby->jumpTo.emplace_back(&CreateUiObject(engine, "Spot" + std::to_string(i), &root));
      }
      lobby->Button = CreateUiObject(engine, "Start", &root).AddComponent<Button>();
      GameObject& banner = CreateUiObject(engine, "TapToBegin", &root);
      banner.SetActive(false);
      lobby->TapToBegin = &banner;
      GameObject& digits = CreateUiObject(engine, "Counter", &root);
      counter = digits.AddComponent<ScoreController1>();
      // The counter is its own container, so the drawn digits become its children.
      counter->_ScoreContainer = &digits;
      counter->digitPrefab = DigitTemplate();
      for (int d = 0; d < 10; ++d) counter->digitSprites[static_cast<size_t>(d)] = SpriteLibrary::Digit(d);
    });
  }
  // Steps frame by frame until the count changes; the counts seen, with the frame each came in.
  std::vector<std::pair<int, long long>> CountSteps(int frames) {
    std::vector<std::pair<int, long long>> steps;
    int last = lobby->c;
    for (int i = 0; i < frames; ++i) {
      engine.Step();
      if (lobby->c != last) steps.emplace_back(last = lobby->c, Time::FrameCount());
    }
    return steps;
  }
  // Counts the children of the landing spots; an icon belongs to its spot from the start of its
  // jump, so those still in the air count too.
  int Icons() {
    int icons = 0;
    for (const Handle<GameObject>& spot : lobby->jumpTo) icons += spot->GetTransform().GetChildCount();
    return icons;
  }
  // Turns the digit sprites back into text by comparing them with the library's; a digit with an
  // unknown sprite adds nothing.
  std::string Shown() {
    std::string shown;
    for (const Handle<GameObject>& digit : counter->digitObjects)
      for (int d = 0; d < 10; ++d)
        if (digit->GetComponent<Image>()->GetSprite() == SpriteLibrary::Digit(d)) shown += static_cast<char>('0' + d);
    return shown;
  }

  // Destroyed by a click on the start button, along with the counter under it.
  AISetup* lobby = nullptr;
  ScoreController1* counter = nullptr;
};

TEST_F(RivalsLobbyTest, WakingTheLobbyBuildsTheRaceAndLocksTheStartButton) {
  EXPECT_TRUE(race->_Spawner);
  EXPECT_EQ(race->allAI.size(), 80u);
  EXPECT_FALSE(lobby->Button->interactable);
  // The counter draws nothing until it has started, which takes a frame.
  engine.Step();
  EXPECT_EQ(Shown(), "0");
}

TEST_F(RivalsLobbyTest, TheCountClimbsOneByOneThenByTwoOrThreeThenByFiveToAHundred) {
  Time::SetTimeScale(0);  // the first step is 1.5 s of real time away
  engine.StepSeconds(1.45);
  EXPECT_EQ(lobby->c, 0);
  engine.StepSeconds(0.1);
  EXPECT_EQ(lobby->c, 1);
  engine.StepSeconds(0.5);  // the later steps run on game time
  EXPECT_EQ(lobby->c, 1);
  Time::SetTimeScale(1);
  const std::vector<std::pair<int, long long>> steps = CountSteps(600);
  // The count already stood at 1 when CountSteps began, so that value is put in by hand.
  std::vector<int> counts{1};
  for (const auto& step : steps) counts.push_back(step.first);
  ASSERT_GE(counts.size(), 20u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(counts[static_cast<size_t>(i)], i + 1);
  size_t i = 5;
  // Steps of 2 or 3 are taken from counts up to 25, so the first count past that is 26, 27 or 28
  // (25 + 3). The loop ends with that count at i - 1.
  for (; counts[i] <= 28 && counts[i - 1] <= 25; ++i) {
    const int step = counts[i] - counts[i - 1];
    EXPECT_TRUE(step == 2 || step == 3) << counts[i];
  }
  EXPECT_GE(counts[i - 1], 26);
  // Steps of 5 from 26, 27 or 28 reach 96, 97 or 98, and the cap turns the last one into 100.
  for (; i < counts.size(); ++i) EXPECT_EQ(counts[i], std::min(counts[i - 1] + 5, 100)) << i;
  EXPECT_EQ(counts.back(), 100);
  // From 60 on the steps follow frame by frame.
  for (size_t s = 1; s < steps.size(); ++s)
    if (steps[s - 1].first >= 60) {
      EXPECT_EQ(steps[s].second - steps[s - 1].second, 1) << steps[s].first;
    }
  EXPECT_EQ(Shown(), "100");
  // The cap limits the count but not the icons: 96, 97 or 98 plus five gives 101 to 103.
  EXPECT_GT(Icons(), 100);  // the last step made its five icons
  EXPECT_LE(Icons(), 103);
  // The step after 100 opens the lobby and no step follows.
  EXPECT_TRUE(lobby->Button->interactable);
  EXPECT_TRUE(lobby->TapToBegin->ActiveSelf());
  EXPECT_FALSE(lobby->IsInvoking(AISetup::kCountStep));
}

TEST_F(RivalsLobbyTest, TheIconsJumpFromTheirSlotsToTheSpotsMirroredOnTheRight) {
  engine.StepSeconds(1.55);
  ASSERT_EQ(lobby->c, 1);
  GameObject* icon = nullptr;
  // Only one icon exists at count 1, so the search finds it without assuming which spot it was
  // sent to.
  for (const Handle<GameObject>& spot : lobby->jumpTo)
    if (spot->GetTransform().GetChildCount() > 0) icon = &spot->GetTransform().GetChild(0)->GetGameObject();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetTransform().GetLocalScale(), Vector3(-0.85f, 0.85f, 1));  // slot 0
  EXPECT_EQ(lobby->aa, 1);
  // Long enough for the jump to end, which leaves the icon exactly on its parent spot.
  engine.StepSeconds(1.05);
  EXPECT_EQ(icon->GetComponent<RectTransform>()->GetAnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(AISetup::StepAfter(4), 1);
  EXPECT_EQ(AISetup::StepAfter(26), 5);
  EXPECT_FLOAT_EQ(AISetup::DelayAt(30), 0.075f);
  EXPECT_FLOAT_EQ(AISetup::DelayAt(60), 0);
}

TEST_F(RivalsLobbyTest, TheStartButtonStopsEveryTweenSetsTheFlagWithoutOnPlayAndRemovesTheLobby) {
  int plays = 0;
  GameController::OnPlay.Add([&] { ++plays; });
  engine.StepSeconds(6);
  ASSERT_TRUE(lobby->Button->interactable);
  float unrelated = 0;
  // Lasts 10 seconds, so it would still be changing at the final check if the click had not
  // stopped it.
  Tweens::Float(0, 1, 10, [&](float v) { unrelated = v; });
  engine.Step();
  // Needed because the lobby pointer is no longer usable after the click.
  Handle<GameObject> lobbyObject(&lobby->GetGameObject());
  lobby->Button->onClick.Invoke();
  engine.Step();
  EXPECT_FALSE(lobbyObject);  // the button with it
  EXPECT_TRUE(controller->IsGamePlaying());
  EXPECT_EQ(plays, 0);
  EXPECT_TRUE(race->_Spawner->ActiveSelf());
  EXPECT_TRUE(race->GetBus()->firstgo);
  const float stopped = unrelated;
  engine.StepFrames(3);
  EXPECT_FLOAT_EQ(unrelated, stopped);
  EXPECT_EQ(Course().size(), 9u);
}

TEST_F(RivalsLobbyTest, TheCounterDrawsOnlyOnceItRunsAndRedrawsOnEveryChange) {
  counter->SetScore(7);
  EXPECT_TRUE(counter->digitObjects.empty());  // not started yet
  engine.Step();
  EXPECT_EQ(Shown(), "7");
  // Adds to the score, 7 + 35 = 42, and redraws at once without a frame.
  counter->UpdateScore(35);
  EXPECT_EQ(Shown(), "42");
  EXPECT_EQ(counter->GetScore(), 42);
  engine.Step();
  // Two children mean the digit drawn for 7 is gone and not merely hidden behind the new ones.
  EXPECT_EQ(counter->_ScoreContainer->GetTransform().GetChildCount(), 2);
  // Digits run from 0 to 9, so 10 is the first value past the end and gives null.
  EXPECT_EQ(counter->GetDigitSprite(10), nullptr);
}

}  // namespace
}  // namespace tuvari::test
