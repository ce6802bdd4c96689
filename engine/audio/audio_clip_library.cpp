#include "engine/audio/audio_clip_library.h"

#include <algorithm>
#include <map>

namespace tuvari {
namespace {

using Table = std::map<std::string, AudioClipRef, std::less<>>;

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

Table& Placeholders() {
  static Table table = [] {
    const AudioClip clips[] = {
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
    };
    Table t;
    for (const AudioClip& c : clips) t.emplace(c.name, std::make_shared<const AudioClip>(c));
    return t;
  }();
  return table;
}

Table& Registered() {
  static Table table;
  return table;
}

AudioClipRef Lookup(const Table& table, std::string_view name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace

AudioClipRef AudioClipLibrary::Get(std::string_view name) {
  if (AudioClipRef real = Lookup(Registered(), name)) return real;
  return Lookup(Placeholders(), name);
}

void AudioClipLibrary::Register(AudioClip clip) {
  std::string name = clip.name;
  Registered()[std::move(name)] = std::make_shared<const AudioClip>(std::move(clip));
}

void AudioClipLibrary::ResetToPlaceholders() { Registered().clear(); }

std::vector<std::string> AudioClipLibrary::Names() {
  std::vector<std::string> names;
  for (const auto& [name, clip] : Placeholders()) names.push_back(name);
  for (const auto& [name, clip] : Registered())
    if (!Placeholders().count(name)) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tuvari
