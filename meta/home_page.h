#pragma once
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/task.h"
#include "foundation/singleton_component.h"

namespace tuvari {

class AudioSource;
class EarnPage;
class GameModeController;
class Text;

// The home screen: its music, the two feather figures (the idle rate per
// minute and the demo flight's counter), the home demo flight made each time
// the screen is shown, the 61 s server-time loop with the energy checks while
// the figures are visible, the hide when the first game scene (build index 2)
// loads, and at the first start the offline-earnings check followed by the
// day's login count.
class HomePage : public SingletonComponent<HomePage> {
 public:
  static constexpr float kMusicVolume = 0.6f;
  static constexpr float kMusicFadeSeconds = 0.5f;
  static constexpr int kFirstGameSceneIndex = 2;
  static constexpr float kCountersFeatherThreshold = 105;  // strictly more shows the figures to a first-time player
  static constexpr float kTimeLoopSeconds = 61;            // game time
  static constexpr int kWipePresses = 11;                  // presses of G that wipe the preference store
  static constexpr const char* kFeatherIcon = " <sprite=0>";
  static constexpr const char* kPerMinute = " <sprite=0> / MIN";

  // The demo flight's feather counter: display only, never saved, never paid.
  static inline float featherPerMinute = 0;

  Handle<AudioSource> _Music;
  Handle<GameObject> _Navigation;
  Handle<EarnPage> _EarnPage;  // its task list is built when the home screen is created
  Handle<GameModeController> _gameModeController;
  Handle<Text> _FeatherAmount;   // rate + " <sprite=0> / MIN"
  Handle<Text> _FeatherCounter;  // featherPerMinute + " <sprite=0>"
  Handle<GameObject> _RoadMapBtn;
  int gg = 0;  // presses of the developer key
  Handle<GameObject> idleStuff;  // the live demo flight
  ObjectTemplate idlePrefab;

  // The backend's user data arrived: both feather figures again.
  void UpdateFeathers();
  // The idle rate line: rate per minute x the referral multiplier.
  void UpdateFeathersPerMinute();
  // A demo feather was picked up: the counter grows by one pipe's share of the rate.
  void UpdateFeatherCounter();
  // Fades the music out / in over 0.5 s.
  void StopMusic();
  void StartMusic();
  // Silences the music at once.
  void MuteMusic();
  // Removes the demo flight.
  void DestroyIdle();
  // Starts a round of the selected mode.
  void TryPlay();
  // Whether the two feather figures (and the time loop) are shown now.
  static bool CountersVisible();

  // One pass of the time loop: the server time, then the energy checks.
  static Task<void> FetchAndProcessServerTime();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void FadeMusic(float volume);
  void ShowCounters(bool show);
  Routine FetchServerTimeRoutine();
  static Task<void> FirstStart();
  void WipePreferences();
};

}  // namespace tuvari
