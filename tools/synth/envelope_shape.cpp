/*
 * Computes the envelope's level from the time alone, without stored state, so times may be asked
 * in any order.
 */
#include "synth/envelope_shape.h"

#include <algorithm>

namespace synth {

EnvelopeShape::EnvelopeShape(const Envelope& envelope, double hold)
    : attack_(std::max(envelope.attack, kShortestAttack)),
      decay_(envelope.decay),
      sustain_(envelope.sustain),
      release_(std::max(envelope.release, kShortestRelease)),
      hold_(hold) {}

double EnvelopeShape::HeldLevel(double seconds) const {
  if (seconds < attack_) return seconds / attack_;
  double into_decay = seconds - attack_;
  if (decay_ > 0.0 && into_decay < decay_) {
    // A squared curve falls quickly first, as a struck thing does.
    double remaining = 1.0 - into_decay / decay_;
    return sustain_ + (1.0 - sustain_) * remaining * remaining;
  }
  return sustain_;
}

double EnvelopeShape::LevelAt(double seconds) const {
  if (seconds < 0.0) return 0.0;
  if (seconds < hold_) return HeldLevel(seconds);
  double into_release = seconds - hold_;
  if (into_release >= release_) return 0.0;
  double remaining = 1.0 - into_release / release_;
  // The release starts from the level reached at the end of the hold, even mid-attack: attack 0.1
  // s and hold 0.05 s start it at 0.5, and halfway through it is 0.125.
  return HeldLevel(hold_) * remaining * remaining;
}

}  // namespace synth
