/*
 * Keeps the list of sounding voices and mirrors changes to them to the backend. Voices enter
 * through StartVoice and leave through StopVoice or the render stage, which advances each one by
 * elapsed real time, marks the ended ones with id 0, and erases those together before updating the
 * backend. Real ids start at 1, which leaves 0 free to mean no voice.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"

namespace tuvari {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(Engine& engine) {
  if (AudioSystem* existing = engine.GetSystem<AudioSystem>()) return *existing;
  return engine.AddSystem<AudioSystem>();
}

AudioSystem* AudioSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? &Of(*engine) : nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
  // The global settings go first, so that voices carried over start under the right volume and
  // pause.
  backend_->SetMasterVolume(masterVolume_);
  backend_->SetMasterPaused(masterPaused_);
  // Voices already sounding carry over to the new backend.
  for (const Voice& v : voices_) {
    AudioVoice info{v.id, v.clip, v.source ? v.source->GetGameObject().GetName() : std::string(), VolumeOf(v), v.loop,
                    v.oneShot, static_cast<float>(v.time)};
    backend_->StartVoice(info);
    // AudioVoice has no paused field, so a paused voice has to be started and then paused.
    if (v.paused) backend_->PauseVoice(v.id, true);
  }
}

RecordingAudioBackend* AudioSystem::Recording() { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

void AudioSystem::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->SetMasterVolume(masterVolume_);
}

void AudioSystem::SetMasterPaused(bool paused) {
  masterPaused_ = paused;
  backend_->SetMasterPaused(paused);
}

int AudioSystem::StartVoice(AudioSource& source, AudioClipRef clip, float volumeScale, bool loop, bool oneShot) {
  Voice v;
  v.id = nextId_++;
  v.source = Handle<AudioSource>(&source);
  // The handle tells whether the source still exists; this raw pointer is only compared, never
  // dereferenced, to find the voices of a source.
  v.sourceKey = &source;
  v.clip = std::move(clip);
  v.volumeScale = volumeScale;
  v.loop = loop;
  v.oneShot = oneShot;
  // Without this the first advance would count all the time since the clock's zero and could end
  // the clip at once.
  v.clock = source.GetEngine().GetTime().realTime;
  voices_.push_back(v);
  backend_->StartVoice({v.id, v.clip, source.GetGameObject().GetName(), VolumeOf(v), loop, oneShot, 0});
  return v.id;
}

void AudioSystem::StopVoice(int id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  voices_.erase(it);
  backend_->StopVoice(id, false);
}

void AudioSystem::StopVoices(const AudioSource& source) {
  // Ids are collected first because StopVoice erases from voices_, which would invalidate the loop
  // over it.
  std::vector<int> ids;
  for (const Voice& v : voices_)
    if (v.sourceKey == &source) ids.push_back(v.id);
  for (int id : ids) StopVoice(id);
}

void AudioSystem::PauseVoice(int id, bool paused) {
  Voice* v = Find(id);
  // Repeating the current state is not passed on, so the backend hears only real changes.
  if (!v || v->paused == paused) return;
  v->paused = paused;
  backend_->PauseVoice(id, paused);
}

bool AudioSystem::IsVoicePaused(int id) const {
  const Voice* v = Find(id);
  return v && v->paused;
}

float AudioSystem::VoiceTime(int id) const {
  const Voice* v = Find(id);
  return v ? static_cast<float>(v->time) : 0.0f;
}

void AudioSystem::SeekVoice(int id, float seconds) {
  Voice* v = Find(id);
  if (!v) return;
  const float length = v->clip ? v->clip->length : 0;
  // Seeking past the end lands on the length: 9 seconds into an 8 second clip becomes 8, and the
  // next advance then ends the voice or wraps it to the start.
  v->time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(length));
  backend_->SeekVoice(id, static_cast<float>(v->time));
}

void AudioSystem::RefreshVolumes(const AudioSource& source) {
  for (const Voice& v : voices_)
    if (v.sourceKey == &source) backend_->SetVoiceVolume(v.id, VolumeOf(v));
}

void AudioSystem::OnRenderStage() {
  const double now = Time::RealTime();
  for (Voice& v : voices_) {
    if (!v.source) {
      backend_->StopVoice(v.id, false);  // its source is gone: silence it before it sounds again
      v.id = 0;
      continue;
    }
    const double elapsed = now - v.clock;
    // The clock moves even while paused; otherwise the whole pause would be added to the position
    // on resuming.
    v.clock = now;
    if (!v.paused && !masterPaused_) Advance(v, elapsed);
  }
  // Erasing waits until the loop is over, since removing elements inside it would invalidate the
  // iteration.
  EraseStopped();
  backend_->Update(Time::UnscaledDeltaTime());
}

void AudioSystem::Advance(Voice& v, double seconds) {
  const double length = v.clip ? v.clip->length : 0;
  v.time += seconds;
  if (v.time < length) return;
  if (v.loop && length > 0) {
    // Keeps the overshoot so loops stay in time: 7.99 plus 0.02 in an 8 second clip gives 0.01. A
    // long frame may skip several rounds. Clips of zero length never get here, which avoids a
    // division by zero, and end even when looping.
    v.time = std::fmod(v.time, length);
    return;
  }
  backend_->StopVoice(v.id, true);
  v.id = 0;
}

void AudioSystem::EraseStopped() {
  std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

AudioSystem::Voice* AudioSystem::Find(int id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

const AudioSystem::Voice* AudioSystem::Find(int id) const {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

float AudioSystem::VolumeOf(const Voice& v) const {
  // The global volume is left out on purpose of this product, since the backend receives it
  // separately.
  const AudioSource* source = v.source.Get();
  if (!source || source->GetMute()) return 0;
  return source->GetVolume() * v.volumeScale;
}

}  // namespace tuvari
