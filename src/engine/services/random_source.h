#pragma once
// A seeded source of uniform random numbers. The game draws from `Game()`,
// which the driver and tests seed, so that a run repeats exactly; anything
// that needs a stream of its own keeps its own source.
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  // A whole number in [0, count); 0 when count is 0 or less.
  int Index(int count);
  // A whole number in [low, high): the upper end is left out, and an empty
  // range gives `low`.
  int Range(int low, int high);
  // A number in [low, high]; with low above high the two swap.
  float Range(float low, float high);
  // A number in [0, 1).
  float Unit();

  // The game's own source; seeded with 1 until someone seeds it.
  static RandomSource& Game();

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
