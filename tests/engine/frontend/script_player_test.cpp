/*
 * Plays action scripts against a stepping engine and checks that each action takes effect at its
 * time. The fixture adds an InputSystem and then a ScriptPlayer built from the parsed text;
 * pointer actions are read back from the input system, named ones from a fake UI target that
 * records its calls. Time moves only when a test steps the engine, so checks are placed between
 * the due times.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/frontend/script_player.h"
#include "engine/frontend/ui_action_target.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"

namespace tuvari::test {
namespace {

struct FakeUi : UiActionTarget {
  std::vector<std::string> calls;
  bool Press(std::string_view n) override { return Note("press", n); }
  bool Release(std::string_view n) override { return Note("release", n); }
  bool Click(std::string_view n) override { return Note("click", n); }
  bool Note(const char* verb, std::string_view n) {
    // The name "Missing" stands for an element that doesn't exist: the call fails and is not
    // recorded.
    if (n == "Missing") return false;
    calls.push_back(std::string(verb) + " " + std::string(n));
    return true;
  }
};

class FocusProbe : public Component {
 public:
  std::vector<bool> focus;

 protected:
  void OnApplicationFocus(bool f) override { focus.push_back(f); }
};

class ScriptPlayerTest : public ::testing::Test {
 protected:
  // Declared before the engine, so it outlives the player that is given its address. The input
  // reference in turn needs the engine to exist first.
  FakeUi ui;
  Engine engine;
  InputSystem& input = engine.AddSystem<InputSystem>();

  ScriptPlayer& Play(const char* text) {
    auto& player = engine.AddSystem<ScriptPlayer>(engine, ParseActionScript(text));
    player.SetUiTarget(&ui);
    return player;
  }
};

TEST_F(ScriptPlayerTest, TapBecomesAPressAndReleaseInOneFrameAtTheFlippedPoint) {
  Play("0.1 tap 100 200\n");
  bool sawDown = false;
  for (int i = 0; i < 10; ++i) {
    engine.Step();
    if (input.GetMouseButtonDown(0)) {
      sawDown = true;
      EXPECT_TRUE(input.GetMouseButtonUp(0));
      // Scripts count y from the top and the input system from the bottom, so 200 becomes 960 -
      // 200 = 760.
      EXPECT_EQ(input.GetMousePosition(), (Vector2{100, 960 - 200}));
    }
  }
  EXPECT_TRUE(sawDown);
}

TEST_F(ScriptPlayerTest, NamedActionsHoldsFocusAndQuit) {
  auto* probe = engine.CreateObject("Probe")->AddComponent<FocusProbe>();
  Log::ClearHistory();
  ScriptPlayer& player = Play(
      "0 click PlayButton\n"
      "0.5 hold PlayButton 1\n"
      "0.6 press Missing\n"
      "1 focus lost\n"
      "2 quit\n");
  // At 1.4 s the hold, begun at 0.5 for one second, is still down. Its release is due at 1.5,
  // inside the next step of 0.2 s.
  engine.StepSeconds(1.4);
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"click PlayButton", "press PlayButton"}));
  engine.StepSeconds(0.2);
  EXPECT_EQ(ui.calls.back(), "release PlayButton");
  EXPECT_EQ(probe->focus, (std::vector<bool>{false}));
  // The clock stands near 1.6 s, before the quit at 2; the next half second passes it.
  EXPECT_FALSE(engine.QuitRequested());
  engine.StepSeconds(0.5);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_TRUE(player.Finished());
  bool reported = false;
  // The failed press must leave a message that names the element in quotes.
  for (const auto& m : Log::History()) reported |= m.message.find("'Missing'") != std::string::npos;
  EXPECT_TRUE(reported);
}

// A NaN time used to break the sort: every later action was lost.
TEST_F(ScriptPlayerTest, ALineWithABadTimeCostsOnlyThatLine) {
  // Cleared before the player is made, so that the reports counted at the end come from this
  // script.
  Log::ClearHistory();
  ScriptPlayer& player = Play("nan key a\n4 click PlayButton\ninf quit\n8 quit\n");
  engine.StepSeconds(4.2);
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"click PlayButton"}));
  EXPECT_FALSE(engine.QuitRequested());
  engine.StepSeconds(4);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_TRUE(player.Finished());
  int reported = 0;
  for (const auto& m : Log::History()) {
    // Each match adds one, so a total of 2 means that both bad lines were reported, each under its
    // own number.
    reported += m.message.find("line 1: 'nan'") != std::string::npos;
    reported += m.message.find("line 3: 'inf'") != std::string::npos;
  }
  EXPECT_EQ(reported, 2);
}

}  // namespace
}  // namespace tuvari::test
