#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "tests/scenes/session_fixture.h"

namespace tuvari::test {

// The phone shapes every screen is laid out for, pixels.
struct ScreenSize {
  int width = 0;
  int height = 0;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
inline void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.Name(); }
const std::vector<ScreenSize>& LayoutSizes();

// What the screens show: the values a player typically sees, or the longest
// texts they can show (the largest counts, the longest names and titles).
enum class TextFill { Typical, Longest };
const char* NameOf(TextFill fill);

// The player and the texts behind the screens.
struct LayoutValues {
  float feathers;
  float ratePerMinute;
  int gems;
  int helmets;
  Enums::Rank rank;
  int bestScore;
  int deaths;
  int pipes;
  int world;  // quest world index
  int level;  // 0-based level of the world
  int loginDays;
  int friends;
  std::string friendHandle;
  std::string taskTitle;
  int taskReward;
  std::string newsTitle;
  std::string newsSubtitle;
  std::string newsDate;
  std::string newsBody;
  std::string popupTitle;
  std::string popupText;
  std::string shutdownText;
  int eggFeathers;
  std::string wallet;
  // The quest's progress behind the position: worlds finished (0 to 5), the
  // difficulty reached and the round of the five worlds the player is on.
  int worldsCompleted = 0;
  int difficulty = 0;
  int worldCycle = 1;
};

// What earlier play left behind for a screen's later state: the values it
// changes and the profile saved on the device before launch.
using EarlierPlay = void (*)(TextFill fill, LayoutValues& values, PlayerProfile& stored);

// A session from launch on one phone shape, with the player, the remote
// values and the server record filled for one kind of texts. Texts are
// measured with the interface font, as in the game.
class LayoutSession : public SessionTest {
 public:
  LayoutSession(ScreenSize size, TextFill fill, EarlierPlay earlier = nullptr);
  ~LayoutSession() override;
  // Launches and reaches the settled home screen.
  bool Start();

  TextFill Fill() const { return fill_; }
  const LayoutValues& Values() const;
  // Steps until the interface has come to rest after an action (tweens and counts).
  void Rest(double seconds = 1.5) { engine.StepSeconds(seconds); }
  // A tab of the tab bar, at rest.
  bool OpenTab(const char* tab);
  // A round of the named scene from the home screen's control.
  bool PlayQuest();
  using SessionTest::ActiveScene;
  using SessionTest::Click;
  using SessionTest::Die;
  using SessionTest::events;
  using SessionTest::PlayClassic;
  using SessionTest::ReachScene;
  using SessionTest::Shown;
  using SessionTest::StepUntil;
  using SessionTest::Ui;
  using SessionTest::engine;

 private:
  void TestBody() override {}
  void StorePlayer();
  std::string RemoteValues() const;

  TextFill fill_;
  LayoutValues values_;
  EarlierPlay earlier_;
};

}  // namespace tuvari::test
