/*
 * Feeds hand-made SDL events to a WindowEventFeed and checks what reaches the game. Pointer and
 * key events are read back from the InputSystem after an engine step, because they are judged per
 * frame. Focus, pause, size and close take effect during Feed itself, so those tests step no frame
 * and look at a probe component, the audio system, the screen or the feed.
 */
#include "engine/frontend/window_events.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"

namespace tuvari::test {
namespace {

class NoticeProbe : public Component {
 public:
  std::vector<std::string> notices;

 protected:
  void OnApplicationFocus(bool f) override { notices.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { notices.push_back(p ? "pause" : "resume"); }
};

// SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID in `which`; the default 0
// stands for a real mouse.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 event, int a = 0, int b = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

class WindowEventFeedTest : public ::testing::Test {
 protected:
  // Members are built in this order: the engine must exist before the systems, feed and probe that
  // are made from it.
  Engine engine;
  InputSystem& input = engine.AddSystem<InputSystem>();
  WindowEventFeed feed{engine};
  NoticeProbe* probe = engine.CreateObject("Probe")->AddComponent<NoticeProbe>();
};

TEST_F(WindowEventFeedTest, TheMouseIsThePrimaryPointerWithTheOriginAtTheBottomLeft) {
  feed.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  engine.Step();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // SDL counts y downwards from the top, so 20 on a screen 960 high becomes 940.
  EXPECT_EQ(input.GetMousePosition(), (Vector2{10, 960 - 20}));
  feed.Feed(Mouse(SDL_MOUSEBUTTONUP, 12, 20));
  engine.Step();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(WindowEventFeedTest, TheFirstFingerDrivesThePointerAndTouchMadeMouseEventsAreDropped) {
  feed.Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  feed.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
  feed.Feed(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger is ignored
  engine.Step();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // Fractions are scaled to the screen and y is flipped: 0.5 * 540 = 270 and (1 - 0.25) * 960 =
  // 720.
  EXPECT_EQ(input.GetMousePosition(), (Vector2{270, 720}));
  EXPECT_EQ(input.PointerEventsThisFrame().size(), 1u);
  feed.Feed(Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f));
  feed.Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  engine.Step();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  // Finger 8's motion left no trace; the position comes from the lifting finger's own event, (1 -
  // 0.5) * 960 = 480.
  EXPECT_EQ(input.GetMousePosition(), (Vector2{270, 480}));
  feed.Feed(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.9f));  // once the first lifts, the next finger takes over
  engine.Step();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST_F(WindowEventFeedTest, KeysCountOnTheirFirstPressOnly) {
  feed.Feed(Key(SDL_KEYDOWN, SDLK_a));
  feed.Feed(Key(SDL_KEYDOWN, SDLK_F13));  // not a key the game reads
  engine.Step();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
  // A repeat from a held key keeps GetKey true but is no new press.
  feed.Feed(Key(SDL_KEYDOWN, SDLK_a, 1));
  engine.Step();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::A));
  EXPECT_TRUE(input.GetKey(KeyCode::A));
}

TEST_F(WindowEventFeedTest, FocusChangesPassOnceStartUpFocusWasSent) {
  feed.Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));  // before start-up: the runner sends it
  EXPECT_TRUE(probe->notices.empty());
  engine.SendApplicationFocus(true);
  feed.StartupFocusSent();
  feed.Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  feed.Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  feed.Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  feed.Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  // The gain right after start-up and the second loss change nothing, so four events add only
  // "blur" and "focus" to the notice sent at start-up.
  EXPECT_EQ(probe->notices, (std::vector<std::string>{"focus", "blur", "focus"}));
}

TEST_F(WindowEventFeedTest, MinimisePausesGameAndSoundUntilRestored) {
  // Added after the feed was built, so the feed can't have picked it up in its constructor.
  AudioSystem& audio = engine.AddSystem<AudioSystem>();
  feed.Feed(Window(SDL_WINDOWEVENT_MINIMIZED));
  feed.Feed(Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(feed.Minimised());
  EXPECT_TRUE(audio.MasterPaused());
  feed.Feed(Window(SDL_WINDOWEVENT_RESTORED));
  feed.Feed(Window(SDL_WINDOWEVENT_RESTORED));  // restoring a normal window is no resume
  EXPECT_FALSE(audio.MasterPaused());
  EXPECT_EQ(probe->notices, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(WindowEventFeedTest, TheScreenFollowsTheWindowAndACloseEndsTheRun) {
  feed.Feed(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280));
  EXPECT_EQ(engine.GetScreen().width, 720);
  EXPECT_EQ(engine.GetScreen().height, 1280);
  EXPECT_FALSE(feed.CloseRequested());
  feed.Feed(Window(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(feed.CloseRequested());
  // A fresh feed, because the first one already reports a close and could not show what SDL_QUIT
  // does.
  WindowEventFeed other(engine);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  other.Feed(quit);
  EXPECT_TRUE(other.CloseRequested());
}

}  // namespace
}  // namespace tuvari::test
