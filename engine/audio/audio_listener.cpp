/*
 * Forwards the global volume and pause to the current engine's AudioSystem, which even a getter
 * adds when absent; with no engine running, a set value is dropped and pause reads false.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace tuvari {

float AudioListener::GetVolume() {
  AudioSystem* audio = AudioSystem::Current();
  return audio ? audio->MasterVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetMasterVolume(volume);
}

bool AudioListener::GetPause() {
  AudioSystem* audio = AudioSystem::Current();
  return audio && audio->MasterPaused();
}

void AudioListener::SetPause(bool paused) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetMasterPaused(paused);
}

}  // namespace tuvari
