/*
 * Holds one process-wide table of named clips, which the public methods all forward to. The table
 * is filled with generated tones on first use, so clips registered later outlive any single
 * engine.
 */
#include "engine/audio/audio_clip_library.h"

#include "engine/core/named_assets.h"

namespace tuvari {
namespace {

// Leaves samples empty, which is what makes AudioClip::Render synthesize the tone, and keeps the
// default sample rate. The noise clip passes 0 for both frequencies because the noise waveform
// ignores phase.
AudioClip Tone(const char* name, float length, Waveform waveform, float from, float to, float gain = 0.5f) {
  AudioClip clip;
  clip.name = name;
  clip.length = length;
  clip.waveform = waveform;
  clip.frequency = from;
  clip.endFrequency = to;
  clip.gain = gain;
  return clip;
}

NamedAssets<AudioClip>& Clips() {
  static NamedAssets<AudioClip> clips({
      Tone("flap", 0.12f, Waveform::Sine, 520, 880),
      Tone("death", 0.5f, Waveform::Square, 440, 110, 0.35f),
      Tone("feather", 0.25f, Waveform::Sine, 1320, 1760),
      Tone("finish", 0.8f, Waveform::Triangle, 440, 1320),
      Tone("click", 0.05f, Waveform::Square, 1000, 1000, 0.3f),
      Tone("crack", 0.15f, Waveform::Noise, 0, 0, 0.4f),
      Tone("egg_open", 0.6f, Waveform::Triangle, 330, 990),
      Tone("reward", 0.5f, Waveform::Sine, 660, 1320),
      Tone("coin", 0.2f, Waveform::Square, 990, 1320, 0.3f),
      Tone("upgrade", 0.4f, Waveform::Triangle, 550, 1100),
      Tone("home_music", 8.0f, Waveform::Triangle, 220, 220, 0.25f),
  });
  return clips;
}

}  // namespace

AudioClipRef AudioClipLibrary::Get(std::string_view name) { return Clips().Get(name); }

// AudioSource::SetClipByName looks a name up once, so a source must set its clip again to pick up
// a newly registered one.
void AudioClipLibrary::Register(AudioClip clip) { Clips().Register(std::move(clip)); }

void AudioClipLibrary::ResetToPlaceholders() { Clips().ResetToPlaceholders(); }

std::vector<std::string> AudioClipLibrary::Names() { return Clips().Names(); }

}  // namespace tuvari
