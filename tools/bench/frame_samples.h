#pragma once
// Frame times in milliseconds, gathered over a stretch of play, and the
// figures a benchmark reports of them.
#include <cstddef>
#include <vector>

namespace bench {

class FrameSamples {
 public:
  void Add(double milliseconds) { values_.push_back(milliseconds); }
  std::size_t Count() const { return values_.size(); }
  bool Empty() const { return values_.empty(); }
  // The value below which `fraction` (0 to 1) of the samples lie, by the
  // nearest rank; 0 without samples.
  double Percentile(double fraction) const;
  double Median() const { return Percentile(0.5); }
  double Longest() const;

 private:
  std::vector<double> values_;
};

}  // namespace bench
