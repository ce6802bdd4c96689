#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace tuvari {

enum class AudioEventKind { Play, OneShot, Stop, End, Pause, Resume };

// One thing that happened to a voice, stamped with the frame and real time.
struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Play;
  int voice = 0;
  std::string clip;
  std::string source;
  float volume = 0;        // voice volume when it started (play and one-shot)
  float masterVolume = 1;  // the global volume at that moment
  bool loop = false;
  long long frame = 0;
  double realTime = 0;
};

// The headless backend: makes no sound, records what played. The default.
class RecordingAudioBackend final : public AudioBackend {
 public:
  void StartVoice(const AudioVoice& voice) override;
  void StopVoice(int id, bool finished) override;
  void PauseVoice(int id, bool paused) override;
  void SetVoiceVolume(int id, float volume) override { volumes_[id] = volume; }
  void SetMasterVolume(float volume) override { master_ = volume; }

  const std::vector<AudioEvent>& Events() const { return events_; }
  void Clear() { events_.clear(); }
  // Clip names of every play and one-shot, in order.
  std::vector<std::string> Played() const;
  int CountPlayed(std::string_view clip) const;
  // The voice's current volume (as last set), 0 for an unknown voice.
  float VolumeOf(int voice) const;
  float MasterVolume() const { return master_; }

 private:
  void Record(AudioEventKind kind, int id);
  std::vector<AudioEvent> events_;
  std::map<int, AudioVoice> voices_;
  std::map<int, float> volumes_;
  float master_ = 1;
};

}  // namespace tuvari
