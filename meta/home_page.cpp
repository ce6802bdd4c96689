#include "meta/home_page.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/audio_tweens.h"
#include "engine/tween/tweens.h"
#include "gameplay/game_mode_controller.h"
#include "meta/panel.h"
#include "player/preference_keys.h"

namespace tuvari {

void HomePage::Awake() {
  SetInstance();
  Handle<GameObject> own(&GetGameObject());
  GetEngine().Scenes().sceneLoaded.Add(
      [this, own](const Scene& scene) {
        if (scene.GetBuildIndex() != kFirstGameSceneIndex) return;
        SetPanel(own, false);
        SetPanel(_Navigation, false);
      },
      this);
}

void HomePage::OnEnable() {
  if (GameModeController* modes = _gameModeController.Get()) modes->_lastSelectedGameMode = TGameMode::Classic;
  if (!idleStuff && idlePrefab) {
    idleStuff = GetEngine().Instantiate(idlePrefab);
    idleStuff->SetActive(true);
  }
  SetPanel(_RoadMapBtn, true);
  if (PlayerPrefs::GetInt(PreferenceKeys::Prefixed(PreferenceKeys::musicOff), 0) != 0)
    MuteMusic();
  else
    FadeMusic(kMusicVolume);
}

void HomePage::FadeMusic(float volume) {
  AudioSource* music = _Music.Get();
  if (!music) return;
  Tweens::Kill(music);
  Tweens::Fade(*music, volume, kMusicFadeSeconds);
}

void HomePage::StopMusic() { FadeMusic(0); }

void HomePage::StartMusic() { FadeMusic(kMusicVolume); }

void HomePage::MuteMusic() {
  AudioSource* music = _Music.Get();
  if (!music) return;
  Tweens::Kill(music);
  music->SetVolume(0);
}

void HomePage::DestroyIdle() {
  if (GameObject* idle = idleStuff.Get()) GetEngine().Destroy(idle);
  idleStuff.Reset();
}

void HomePage::TryPlay() {
  if (GameModeController* modes = _gameModeController.Get()) modes->RestartGame();
}

void HomePage::OnApplicationPause(bool paused) {
  AudioSource* music = _Music.Get();
  if (!music) return;
  if (paused)
    music->Stop();
  else
    music->Play();
}

}  // namespace tuvari
