#pragma once
#include <memory>
#include <string>
#include <vector>

namespace tuvari {

// The generated tone of a placeholder clip.
enum class Waveform { Sine, Square, Triangle, Noise };

// A named sound. Real sounds carry their samples; until they exist a clip is a
// generated placeholder tone (a waveform sweeping from `frequency` to
// `endFrequency` over its length).
struct AudioClip {
  std::string name;
  float length = 0.2f;  // seconds
  int sampleRate = 22050;
  Waveform waveform = Waveform::Sine;
  float frequency = 440;     // Hz at the start
  float endFrequency = 440;  // Hz at the end
  float gain = 0.5f;         // peak amplitude, 0..1
  std::vector<float> samples;  // mono -1..1; empty for a placeholder

  // The mono samples: the loaded ones, else the tone with 5 ms fades at both ends.
  std::vector<float> Render() const;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace tuvari
