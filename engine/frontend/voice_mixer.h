#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace tuvari {

// Mixes sounding voices into mono float samples at the output rate. Not
// thread-safe on its own: the SDL backend holds the device lock around every
// call. Samples are handed in already rendered, so mixing never allocates
// beyond the voice list.
class VoiceMixer {
 public:
  using Samples = std::shared_ptr<const std::vector<float>>;

  explicit VoiceMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

  // Starts a voice on the clip's samples (at its sample rate), from voice.startTime.
  void Start(const AudioVoice& voice, Samples samples, int clipRate);
  void Stop(int id);
  void Pause(int id, bool paused);
  void SetVolume(int id, float volume);
  void Seek(int id, float seconds);
  void SetMasterVolume(float volume) { masterVolume_ = volume; }
  void SetMasterPaused(bool paused) { masterPaused_ = paused; }

  // Writes `frames` samples: the sum of the voices, times the master volume,
  // limited to -1..1. Voices that are not looped end at their last sample.
  void Mix(float* out, int frames);
  size_t VoiceCount() const { return voices_.size(); }
  int OutputRate() const { return outputRate_; }

 private:
  struct Voice {
    int id = 0;
    Samples samples;
    double step = 1;      // clip samples per output sample
    double position = 0;  // in clip samples
    float volume = 1;
    bool loop = false;
    bool paused = false;
    int clipRate = 0;
  };
  Voice* Find(int id);
  // Adds one voice into the buffer; false when it reached its end.
  bool MixVoice(Voice& voice, float* out, int frames) const;

  int outputRate_;
  float masterVolume_ = 1;
  bool masterPaused_ = false;
  std::vector<Voice> voices_;
};

}  // namespace tuvari
