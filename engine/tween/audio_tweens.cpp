#include "engine/tween/audio_tweens.h"

#include "engine/tween/tweens.h"

namespace tuvari::Tweens {

Tween Fade(AudioSource& source, float volume, float duration) {
  AudioSource* s = &source;
  return To<float>([s] { return s->GetVolume(); }, [s](float v) { s->SetVolume(v); }, volume, duration)
      .SetTarget(s)
      .SetLink(source);
}

}  // namespace tuvari::Tweens
