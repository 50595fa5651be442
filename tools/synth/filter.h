#pragma once
// A two-pole low-pass or high-pass filter (Butterworth, 12 dB an octave).
namespace synth {

class Filter {
 public:
  enum class Kind { LowPass, HighPass };
  Filter(Kind kind, double cutoff);  // cutoff in Hz

  // Moves the cut-off and keeps what the filter holds, so that a sweep runs
  // on without a click.
  void SetCutoff(double cutoff);
  double Next(double input);

 private:
  Kind kind_;
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace synth
