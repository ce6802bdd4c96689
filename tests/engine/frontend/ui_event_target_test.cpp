/*
 * Plays a timed action script against real UI buttons and counts the clicks and presses that
 * arrive. The first test builds a small canvas tree, hands a UiEventTarget to the ScriptPlayer and
 * steps the engine past each scripted action. The second calls a target directly in an engine
 * where no event system was installed.
 */
#include "engine/frontend/ui_event_target.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/frontend/script_player.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"

namespace tuvari::test {
namespace {

TEST(UiEventTargetTest, ScriptedNamesAndPathsReachTheInterface) {
  Engine engine;
  UiEventSystem::Install(engine);
  GameObject* canvas = engine.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject& menu = CreateUiObject(engine, "Menu", canvas);
  GameObject& play = CreateUiObject(engine, "PlayButton", &menu);
  play.AddComponent<Image>();
  int clicks = 0, presses = 0;
  auto* button = play.AddComponent<Button>();
  button->onClick.AddListener([&] { ++clicks; });
  button->onPress.AddListener([&](const PointerEventData&) { ++presses; });
  auto& player = engine.AddSystem<ScriptPlayer>(engine, ParseActionScript("0.1 click PlayButton\n"
                                                                           "0.2 click Canvas/Menu/PlayButton\n"
                                                                           "0.3 hold Menu/PlayButton 0.5\n"
                                                                           "0.4 press Nothing\n"));
  player.SetUiTarget(std::make_unique<UiEventTarget>(engine));
  // Emptied so that the search below sees messages from this run alone.
  Log::ClearHistory();
  // The two clicks press once each and the hold begun at 0.3 adds a third press without a release:
  // 2 clicks, 3 presses.
  engine.StepSeconds(0.5);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(presses, 3);  // the hold is still down
  // The hold ends at 0.3 + 0.5 = 0.8, and its release makes the third click.
  engine.StepSeconds(0.5);
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(player.Finished());
  bool reported = false;
  for (const LogMessage& m : Log::History()) reported |= m.message.find("'Nothing'") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST(UiEventTargetTest, WithoutAnEventSystemNothingIsFound) {
  Engine engine;
  UiEventTarget target(engine);
  EXPECT_FALSE(target.Click("PlayButton"));
  EXPECT_FALSE(target.Press("PlayButton"));
  EXPECT_FALSE(target.Release("PlayButton"));
}

}  // namespace
}  // namespace tuvari::test
