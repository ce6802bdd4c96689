#pragma once

namespace tuvari {

// The global volume and pause of the current engine's audio (the listener's
// static settings). Without a running engine the volume reads 1.
class AudioListener {
 public:
  static float GetVolume();
  // 0..1, multiplies every voice.
  static void SetVolume(float volume);
  static bool GetPause();
  // Halts every voice where it is until unpaused.
  static void SetPause(bool paused);
};

}  // namespace tuvari
