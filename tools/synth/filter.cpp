/*
 * Filters one sample per call, using coefficients worked out from the cut-off and the last two
 * inputs and outputs.
 */
#include "synth/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/audio_buffer.h"

namespace synth {

Filter::Filter(Kind kind, double cutoff) : kind_(kind) { SetCutoff(cutoff); }

void Filter::SetCutoff(double cutoff) {
  constexpr double kQuality = std::numbers::sqrt2 / 2.0;
  // The cap of 19845 Hz keeps the cut-off below half the sample rate.
  double omega = 2.0 * std::numbers::pi * std::min(cutoff, 0.45 * kSampleRate) / kSampleRate;
  double alpha = std::sin(omega) / (2.0 * kQuality);
  double cosine = std::cos(omega);
  double a0 = 1.0 + alpha;
  if (kind_ == Kind::LowPass) {
    b0_ = (1.0 - cosine) / 2.0 / a0;
    b1_ = (1.0 - cosine) / a0;
  } else {
    b0_ = (1.0 + cosine) / 2.0 / a0;
    b1_ = -(1.0 + cosine) / a0;
  }
  b2_ = b0_;
  a1_ = -2.0 * cosine / a0;
  a2_ = (1.0 - alpha) / a0;
}

double Filter::Next(double input) {
  // The history is apart from the coefficients, so SetCutoff can replace those between samples.
  double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = input;
  y2_ = y1_;
  y1_ = output;
  return output;
}

}  // namespace synth
