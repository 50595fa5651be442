/*
 * Draws whole and decimal numbers from the source's one generator, so the order of calls decides
 * which number each gets.
 */
#include "engine/services/random_source.h"

#include <utility>

namespace engine {

int RandomSource::Index(int count) { return count <= 0 ? 0 : Range(0, count); }

int RandomSource::Range(int low, int high) {
  // Returns without drawing, so an empty range does not advance the stream.
  if (high <= low) return low;
  // This distribution includes both ends, hence high - 1: Range(0, 6) gives 0 to 5.
  return std::uniform_int_distribution<int>(low, high - 1)(engine_);
}

float RandomSource::Range(float low, float high) {
  if (high < low) std::swap(low, high);
  if (high == low) return low;
  return std::uniform_real_distribution<float>(low, std::nextafter(high, high + 1))(engine_);
}

float RandomSource::Unit() { return std::uniform_real_distribution<float>(0, 1)(engine_); }

RandomSource& RandomSource::Game() {
  static RandomSource game;
  return game;
}

}  // namespace engine
