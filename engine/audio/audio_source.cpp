/*
 * Turns the calls on a source into voices of the engine's AudioSystem, which does the timekeeping.
 * Only the clip's own voice is remembered, in voice_; one-shots are reached through the source
 * itself, so Stop and volume changes affect them but Pause and SetTime do not. Playing adds the
 * audio system if needed, while the other calls do nothing without one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {
// The engine's audio system when it exists: stopping or adjusting creates none.
AudioSystem* Existing(const Component& c) { return c.GetEngine().GetSystem<AudioSystem>(); }
}  // namespace

void AudioSource::SetClipByName(std::string_view libraryName) { clip_ = AudioClipLibrary::Get(libraryName); }

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioSystem* audio = Existing(*this)) audio->RefreshVolumes(*this);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (AudioSystem* audio = Existing(*this)) audio->RefreshVolumes(*this);
}

bool AudioSource::CanSound(const char* action) const {
  if (IsAlive() && IsActiveAndEnabled()) return true;
  Log::Warning(std::string("Can not ") + action + " a disabled audio source ('" + GetName() + "').");
  return false;
}

void AudioSource::Play() {
  if (!clip_ || !CanSound("play")) return;
  AudioSystem& audio = AudioSystem::Of(GetEngine());
  // Ends the previous run of the clip so it never overlaps itself, leaving one-shots alone. An id
  // of 0, or of a voice that already ended, matches nothing.
  audio.StopVoice(voice_);
  // The loop flag is copied into the voice, so a later SetLoop takes effect at the next Play.
  voice_ = audio.StartVoice(*this, clip_, 1, loop_, false);
}

void AudioSource::Stop() {
  if (AudioSystem* audio = Existing(*this)) audio->StopVoices(*this);
  voice_ = 0;
}

void AudioSource::Pause() {
  if (AudioSystem* audio = Existing(*this)) audio->PauseVoice(voice_, true);
}

void AudioSource::UnPause() {
  if (AudioSystem* audio = Existing(*this)) audio->PauseVoice(voice_, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot was called with a null AudioClip.");
    return;
  }
  if (!CanSound("play")) return;
  // Negative scales become 0, but there is no upper limit: volume 0.8 with scale 2 yields 1.6.
  AudioSystem::Of(GetEngine()).StartVoice(*this, clip, std::max(0.0f, volumeScale), false, true);
}

// Looks only at the voice's own pause, so a clip halted by the global pause still counts as
// playing.
bool AudioSource::IsPlaying() const {
  const AudioSystem* audio = Existing(*this);
  return audio && audio->IsVoiceActive(voice_) && !audio->IsVoicePaused(voice_);
}

float AudioSource::GetTime() const {
  const AudioSystem* audio = Existing(*this);
  return audio ? audio->VoiceTime(voice_) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (AudioSystem* audio = Existing(*this)) audio->SeekVoice(voice_, seconds);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

// Stopping forgets the position, so enabling the source again starts the clip over rather than
// resuming it.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace tuvari
