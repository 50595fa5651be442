#pragma once
// Rendered sound: interleaved samples from -1 to 1.
#include <cstddef>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;  // Hz

struct AudioBuffer {
  int channels = 1;
  std::vector<float> samples;  // frames * channels, interleaved

  size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  float Peak() const;
  float Rms() const;
};

}  // namespace synth
