#pragma once
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "foundation/singleton_component.h"

namespace tuvari {

class AudioSource;
class GameModeController;

// The home screen: its music, the home demo flight made each time the screen
// is shown, and the hide when the first game scene (build index 2) loads.
// The home page's counters, time loop and first-start login count come with
// the home page screen itself.
class HomePage : public SingletonComponent<HomePage> {
 public:
  static constexpr float kMusicVolume = 0.6f;
  static constexpr float kMusicFadeSeconds = 0.5f;
  static constexpr int kFirstGameSceneIndex = 2;

  Handle<AudioSource> _Music;
  Handle<GameObject> _Navigation;
  Handle<GameModeController> _gameModeController;
  Handle<GameObject> _RoadMapBtn;
  Handle<GameObject> idleStuff;  // the live demo flight
  ObjectTemplate idlePrefab;

  // Fades the music out / in over 0.5 s.
  void StopMusic();
  void StartMusic();
  // Silences the music at once.
  void MuteMusic();
  // Removes the demo flight.
  void DestroyIdle();
  // Starts a round of the selected mode.
  void TryPlay();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void FadeMusic(float volume);
};

}  // namespace tuvari
