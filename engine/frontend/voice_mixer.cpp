/*
 * Keeps a list of voices, each with a fractional read position in its clip, and adds them into the
 * output buffer. The setters edit entries by id and ignore unknown ids; Mix moves the positions on
 * and drops voices that have ended.
 */
#include "engine/frontend/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace tuvari {

VoiceMixer::Voice* VoiceMixer::Find(int id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

void VoiceMixer::Start(const AudioVoice& voice, Samples samples, int clipRate) {
  // An id sounds at most once: a restart replaces the old voice, even when the new samples are
  // then refused.
  Stop(voice.id);
  if (!samples || samples->empty() || clipRate <= 0) return;
  Voice v;
  v.id = voice.id;
  v.samples = std::move(samples);
  v.clipRate = clipRate;
  // A 22050 Hz clip at 44100 Hz output gives 0.5, so each clip sample spans two output samples.
  v.step = static_cast<double>(clipRate) / outputRate_;
  v.position = std::max(0.0f, voice.startTime) * clipRate;
  v.volume = voice.volume;
  v.loop = voice.loop;
  voices_.push_back(std::move(v));
}

void VoiceMixer::Stop(int id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void VoiceMixer::Pause(int id, bool paused) {
  if (Voice* v = Find(id)) v->paused = paused;
}

void VoiceMixer::SetVolume(int id, float volume) {
  if (Voice* v = Find(id)) v->volume = volume;
}

void VoiceMixer::Seek(int id, float seconds) {
  if (Voice* v = Find(id)) v->position = std::max(0.0f, seconds) * v->clipRate;
}

bool VoiceMixer::MixVoice(Voice& v, float* out, int frames) const {
  const std::vector<float>& s = *v.samples;
  const double length = static_cast<double>(s.size());
  const float gain = v.volume * masterVolume_;
  for (int i = 0; i < frames; ++i) {
    if (v.position >= length) {
      if (!v.loop) return false;
      // The remainder keeps the loop in phase: with length 1000, position 1000.5 becomes 0.5, not
      // 0.
      v.position = std::fmod(v.position, length);
    }
    // Linear interpolation between neighbouring clip samples (wrapping when looped).
    const size_t at = static_cast<size_t>(v.position);
    const double frac = v.position - static_cast<double>(at);
    const size_t next = at + 1 < s.size() ? at + 1 : (v.loop ? 0 : at);
    out[i] += gain * static_cast<float>(s[at] + (s[next] - s[at]) * frac);
    v.position += v.step;
  }
  return true;
}

void VoiceMixer::Mix(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  // Returns silence without moving any position, so voices resume where they were.
  if (masterPaused_) return;
  for (size_t i = 0; i < voices_.size();) {
    Voice& v = voices_[i];
    // After an erase the next voice sits at i, so i moves on only when the voice stays.
    if (v.paused || MixVoice(v, out, frames)) {
      ++i;
    } else {
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace tuvari
