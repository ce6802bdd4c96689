#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine_system.h"
#include "engine/core/handle.h"

namespace tuvari {

class AudioSource;
class Engine;
class RecordingAudioBackend;

// The audio model of one engine: every sounding voice, its place in its clip,
// the global volume and pause. Voices advance on real time (the game clock
// does not slow sounds) at the render stage, each from the real time it
// started at (a voice started during a frame advances from the next frame);
// a voice whose source was destroyed stops there. The backend (recording by default) is told of every
// change.
class AudioSystem final : public EngineSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioSystem() override;

  // The engine's audio system, added on first use.
  static AudioSystem& Of(Engine& engine);
  // The current engine's; null when no engine runs.
  static AudioSystem* Current();

  AudioBackend& Backend() { return *backend_; }
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // The backend when it is the recorder, else null.
  RecordingAudioBackend* Recording();

  float MasterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);
  bool MasterPaused() const { return masterPaused_; }
  void SetMasterPaused(bool paused);

  // Voices, for AudioSource. Ids are never reused.
  int StartVoice(AudioSource& source, AudioClipRef clip, float volumeScale, bool loop, bool oneShot);
  void StopVoice(int id);
  void StopVoices(const AudioSource& source);
  void PauseVoice(int id, bool paused);
  bool IsVoiceActive(int id) const { return Find(id) != nullptr; }
  bool IsVoicePaused(int id) const;
  float VoiceTime(int id) const;
  void SeekVoice(int id, float seconds);
  // Re-reads the source's volume and mute into its voices.
  void RefreshVolumes(const AudioSource& source);
  size_t VoiceCount() const { return voices_.size(); }

  void OnRenderStage() override;

 private:
  struct Voice {
    int id = 0;
    Handle<AudioSource> source;
    const AudioSource* sourceKey = nullptr;
    AudioClipRef clip;
    float volumeScale = 1;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    double time = 0;   // seconds into the clip
    double clock = 0;  // the engine's real time this voice was last advanced to
  };
  Voice* Find(int id);
  const Voice* Find(int id) const;
  float VolumeOf(const Voice& voice) const;
  void Advance(Voice& voice, double seconds);
  void EraseStopped();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  int nextId_ = 1;
  float masterVolume_ = 1;
  bool masterPaused_ = false;
};

}  // namespace tuvari
