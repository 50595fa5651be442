#pragma once
// Rendered sound: interleaved samples from -1 to 1.
#include <cstddef>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;      // Hz; every recipe is rendered at this rate
constexpr int kHalfSampleRate = 22050;  // Hz; what a recipe may ask to be written at

struct AudioBuffer {
  int channels = 1;
  std::vector<float> samples;  // frames * channels, interleaved
  int rate = kSampleRate;      // Hz

  size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double Seconds() const { return static_cast<double>(Frames()) / rate; }
  float Peak() const;
  float Rms() const;
};

}  // namespace synth
