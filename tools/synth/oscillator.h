#pragma once
// One band-limited oscillator. Square and saw use polynomial steps at their
// edges so that high notes do not fold back into harsh overtones; noise is a
// seeded generator, so a build renders the same bytes every time.
#include <cstdint>

#include "synth/recipe.h"

namespace synth {

class Oscillator {
 public:
  Oscillator(Wave wave, double duty, uint32_t seed) : wave_(wave), duty_(duty), noise_state_(seed | 1u) {}

  // The next sample at `frequency` Hz, from -1 to 1.
  double Next(double frequency);

 private:
  double NextNoise();

  Wave wave_;
  double duty_;
  double phase_ = 0.0;  // 0 to 1
  uint32_t noise_state_;
};

}  // namespace synth
