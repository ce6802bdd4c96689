/*
 * Supplies the mono samples of a clip, either the loaded ones or a synthesized tone. Render walks
 * the clip sample by sample, accumulating a phase in cycles and handing it to Wave, then scales
 * the result by the gain and the edge fade.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tuvari {
namespace {

float Wave(Waveform waveform, float phase, std::uint32_t& noise) {
  const float cycle = phase - std::floor(phase);
  switch (waveform) {
    case Waveform::Sine:
      return std::sin(cycle * 6.28318531f);
    case Waveform::Square:
      return cycle < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
      // Runs from -1 at cycle 0 through 0 at 0.25 to 1 at 0.5, and back down.
      return 1 - 4 * std::fabs(cycle - 0.5f);
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;  // fixed seed: the same clip sounds the same every time
      // The shift leaves 24 bits, so dividing by 2^23 gives 0 up to just under 2, and subtracting
      // 1 centres it on zero.
      return static_cast<float>(noise >> 8) / static_cast<float>(1 << 23) - 1;
  }
  return 0;
}

}  // namespace

std::vector<float> AudioClip::Render() const {
  if (!samples.empty()) return samples;
  const int count = std::max(0, static_cast<int>(std::lround(length * static_cast<float>(sampleRate))));
  std::vector<float> out(static_cast<size_t>(count));
  const float rate = static_cast<float>(sampleRate);
  const float fade = 0.005f * rate;
  std::uint32_t noise = 0x2545F491u;
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
    // Summing per-sample steps keeps the wave continuous while the frequency sweeps; at a steady
    // 440 Hz and 22050 samples per second each step is about 0.02 cycles.
    phase += (frequency + (endFrequency - frequency) * t) / rate;
    const float edge = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(count - 1 - i) / fade});
    out[static_cast<size_t>(i)] = gain * edge * Wave(waveform, static_cast<float>(phase), noise);
  }
  return out;
}

}  // namespace tuvari
