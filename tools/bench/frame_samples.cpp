/*
 * Sorts a copy of the samples to find a percentile, and scans them unsorted for the longest.
 */
#include "frame_samples.h"

#include <algorithm>
#include <cmath>

namespace bench {

double FrameSamples::Percentile(double fraction) const {
  if (values_.empty()) return 0;
  std::vector<double> sorted = values_;
  std::sort(sorted.begin(), sorted.end());
  // The median of four samples has rank 2, so index 1, the lower middle one.
  const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size()));
  const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

double FrameSamples::Longest() const {
  return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end());
}

}  // namespace bench
