#pragma once
#include <string>

#include "engine/audio/audio_clip.h"

namespace tuvari {

// One sounding clip: a source's clip or one of its one-shots.
struct AudioVoice {
  int id = 0;
  AudioClipRef clip;
  std::string sourceName;  // the source's object, for logs and tests
  float volume = 1;        // source volume x one-shot scale (0 when muted); the master volume is separate
  bool loop = false;
  bool oneShot = false;
  float startTime = 0;     // seconds into the clip
};

// Where voices sound. The audio system keeps the model (which voice plays,
// where it is, when it ends) and tells the backend; a backend only makes (or
// records) the noise. The SDL mixer is one backend, the recorder another.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void StartVoice(const AudioVoice& voice) = 0;
  // finished: it played to its end; otherwise it was stopped.
  virtual void StopVoice(int id, bool finished) = 0;
  virtual void PauseVoice(int id, bool paused) = 0;
  virtual void SetVoiceVolume(int id, float volume) = 0;
  virtual void SeekVoice(int /*id*/, float /*seconds*/) {}
  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetMasterPaused(bool /*paused*/) {}
  // Once a frame, after the model has advanced by this much real time.
  virtual void Update(float /*realSeconds*/) {}
};

}  // namespace tuvari
