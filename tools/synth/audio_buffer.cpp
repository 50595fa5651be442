/*
 * Measures a buffer's largest absolute sample and its root mean square over all channels together;
 * an empty one gives 0.
 */
#include "synth/audio_buffer.h"

#include <cmath>

namespace synth {

float AudioBuffer::Peak() const {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

float AudioBuffer::Rms() const {
  if (samples.empty()) return 0.0f;
  double sum = 0.0;
  for (float sample : samples) sum += static_cast<double>(sample) * sample;
  return static_cast<float>(std::sqrt(sum / samples.size()));
}

}  // namespace synth
