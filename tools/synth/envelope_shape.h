#pragma once
// The level of an ADSR envelope at a time, for a note held `hold` seconds.
#include "synth/recipe.h"

namespace synth {

class EnvelopeShape {
 public:
  // Attacks and releases are kept a few milliseconds long at least: a sound
  // that starts or stops in a single sample clicks.
  static constexpr double kShortestAttack = 0.001;   // seconds
  static constexpr double kShortestRelease = 0.004;  // seconds

  EnvelopeShape(const Envelope& envelope, double hold);

  double LevelAt(double seconds) const;
  // Hold plus release: after this the level is zero.
  double Seconds() const { return hold_ + release_; }

 private:
  double HeldLevel(double seconds) const;

  double attack_;
  double decay_;
  double sustain_;
  double release_;
  double hold_;
};

}  // namespace synth
