/*
 * Fades an audio source by tweening its volume through its getter and setter.
 */
#include "engine/tween/audio_tweens.h"

#include "engine/tween/tweens.h"

namespace tuvari::Tweens {

Tween Fade(AudioSource& source, float volume, float duration) {
  return Property(source, &AudioSource::GetVolume, &AudioSource::SetVolume, volume, duration);
}

}  // namespace tuvari::Tweens
