#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/frontend/voice_mixer.h"

namespace tuvari {

// Plays the audio model through an SDL audio device: the voices the audio
// system starts are mixed (mono, float) in SDL's audio thread; every change
// from the game thread is made under the device lock.
class SdlAudioBackend final : public AudioBackend {
 public:
  // Opens the default device; null (with the reason in `why`) when there is none.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& why);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void StartVoice(const AudioVoice& voice) override;
  void StopVoice(int id, bool finished) override;
  void PauseVoice(int id, bool paused) override;
  void SetVoiceVolume(int id, float volume) override;
  void SeekVoice(int id, float seconds) override;
  void SetMasterVolume(float volume) override;
  void SetMasterPaused(bool paused) override;

  int OutputRate() const { return mixer_.OutputRate(); }
  size_t SoundingVoices() const;

 private:
  explicit SdlAudioBackend(int rate) : mixer_(rate) {}
  static void Callback(void* self, unsigned char* stream, int bytes);
  VoiceMixer::Samples SamplesOf(const AudioClipRef& clip);
  template <class Fn>
  void Locked(Fn&& fn);

  unsigned device_ = 0;
  VoiceMixer mixer_;
  // Rendered clips, game thread only; the mixer shares the sample buffers.
  std::map<const AudioClip*, std::pair<AudioClipRef, VoiceMixer::Samples>> rendered_;
};

// The audio backend of a run: with `wantDevice`, the SDL device when one
// opens; otherwise (and in headless runs) the recorder. A missing device is
// not an error: one info line says so.
std::unique_ptr<AudioBackend> MakeAudioBackend(bool wantDevice);

}  // namespace tuvari
