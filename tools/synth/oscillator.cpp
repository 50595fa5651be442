#include "synth/oscillator.h"

#include <cmath>
#include <numbers>

#include "synth/audio_buffer.h"

namespace synth {
namespace {

// Smooths the jump of a wave that steps at phase 0; `increment` is the phase
// advanced in one sample.
double PolyBlep(double phase, double increment) {
  if (phase < increment) {
    double t = phase / increment;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - increment) {
    double t = (phase - 1.0) / increment;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Oscillator::NextNoise() {
  // xorshift32: white enough for hats and whooshes, and the same on every machine.
  noise_state_ ^= noise_state_ << 13;
  noise_state_ ^= noise_state_ >> 17;
  noise_state_ ^= noise_state_ << 5;
  return noise_state_ / 2147483648.0 - 1.0;
}

double Oscillator::Next(double frequency) {
  double increment = std::min(frequency / kSampleRate, 0.5);
  double value = 0.0;
  switch (wave_) {
    case Wave::Sine: value = std::sin(2.0 * std::numbers::pi * phase_); break;
    case Wave::Saw: value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, increment); break;
    case Wave::Square: {
      double falling = std::fmod(phase_ + 1.0 - duty_, 1.0);
      value = (phase_ < duty_ ? 1.0 : -1.0) + PolyBlep(phase_, increment) - PolyBlep(falling, increment);
      break;
    }
    // A triangle's overtones fall off fast enough to draw it plainly. It
    // starts at zero, rising, as the sine does.
    case Wave::Triangle: value = 1.0 - 4.0 * std::fabs(std::fmod(phase_ + 0.25, 1.0) - 0.5); break;
    case Wave::Noise: value = NextNoise(); break;
  }
  phase_ += increment;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return value;
}

}  // namespace synth
