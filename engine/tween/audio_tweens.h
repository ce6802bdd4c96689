#pragma once
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace tuvari::Tweens {

// The source's volume (music fades); targets and is linked to the source, so
// Tweens::Kill(&source) stops a running fade.
Tween Fade(AudioSource& source, float volume, float duration);

}  // namespace tuvari::Tweens
