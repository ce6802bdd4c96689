/*
 * Starts SDL's audio subsystem, opens one mono float device and lets SDL's audio thread pull mixed
 * samples from a VoiceMixer. Voice and master calls change that mixer between callbacks, under the
 * device lock. MakeAudioBackend falls back to the recorder when Open gives null.
 */
#include "engine/frontend/sdl_audio_backend.h"

#include <SDL2/SDL.h>

#include "engine/audio/recording_audio_backend.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {
constexpr int kRate = 44100;
// 1024 frames at 44100 Hz make about 23 ms of sound per callback; a larger buffer would make
// changes heard later.
constexpr int kBufferFrames = 1024;
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  // From here the backend's destructor undoes the start of the subsystem.
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(kRate));
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = backend.get();
  // No changes allowed: SDL converts to the device, the callback sees this format.
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  // On failure device_ stays 0, so the destructor skips the close and only quits the subsystem.
  // The reason is copied before that happens.
  if (backend->device_ == 0) {
    why = SDL_GetError();
    return nullptr;
  }
  SDL_PauseAudioDevice(backend->device_, 0);  // devices open paused
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Closing first ends the callbacks, which use mixer_; the members are destroyed only after this
  // body.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  // SDL holds the device lock during the callback, so it is not taken here. 4096 bytes are 1024
  // mono floats.
  backend->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

template <class Fn>
void SdlAudioBackend::Locked(Fn&& fn) {
  SDL_LockAudioDevice(device_);
  fn();
  SDL_UnlockAudioDevice(device_);
}

VoiceMixer::Samples SdlAudioBackend::SamplesOf(const AudioClipRef& clip) {
  if (auto it = rendered_.find(clip.get()); it != rendered_.end()) return it->second.second;
  auto samples = std::make_shared<const std::vector<float>>(clip->Render());
  // Keyed by clip identity, not content: a clip is rendered at its first start, and later starts
  // share the buffer.
  rendered_[clip.get()] = {clip, samples};
  return samples;
}

void SdlAudioBackend::StartVoice(const AudioVoice& voice) {
  if (!voice.clip) return;
  VoiceMixer::Samples samples = SamplesOf(voice.clip);  // rendered outside the lock
  const int rate = voice.clip->sampleRate;
  Locked([&] { mixer_.Start(voice, samples, rate); });
}

void SdlAudioBackend::StopVoice(int id, bool) {
  Locked([&] { mixer_.Stop(id); });
}

void SdlAudioBackend::PauseVoice(int id, bool paused) {
  Locked([&] { mixer_.Pause(id, paused); });
}

void SdlAudioBackend::SetVoiceVolume(int id, float volume) {
  Locked([&] { mixer_.SetVolume(id, volume); });
}

void SdlAudioBackend::SeekVoice(int id, float seconds) {
  Locked([&] { mixer_.Seek(id, seconds); });
}

void SdlAudioBackend::SetMasterVolume(float volume) {
  Locked([&] { mixer_.SetMasterVolume(volume); });
}

void SdlAudioBackend::SetMasterPaused(bool paused) {
  Locked([&] { mixer_.SetMasterPaused(paused); });
}

size_t SdlAudioBackend::SoundingVoices() const {
  // Spelled out because Locked is not const. Paused voices are counted too.
  SDL_LockAudioDevice(device_);
  const size_t count = mixer_.VoiceCount();
  SDL_UnlockAudioDevice(device_);
  return count;
}

std::unique_ptr<AudioBackend> MakeAudioBackend(bool wantDevice) {
  if (wantDevice) {
    std::string why;
    if (auto device = SdlAudioBackend::Open(why)) return device;
    Log::Info("Audio: no sound device (" + why + "); sounds are recorded, not played");
  }
  return std::make_unique<RecordingAudioBackend>();
}

}  // namespace tuvari
