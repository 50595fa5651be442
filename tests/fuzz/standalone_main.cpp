// Runs a fuzz target without libFuzzer: a bounded, seeded series of random
// inputs and of mutations of the target's valid seeds, so that the ordinary
// build and ./check exercise every decoder in a second or two. A crash, a
// sanitizer report or an escaped exception fails the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "fuzz/fuzz_seeds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

__attribute__((weak)) std::vector<std::vector<std::uint8_t>> FuzzSeeds() { return {}; }

namespace {

constexpr int kRandomInputs = 20000;
constexpr int kMutationsPerSeed = 400;

void Mutate(std::vector<std::uint8_t>& input, std::mt19937& random) {
  if (input.empty()) {
    input.push_back(static_cast<std::uint8_t>(random()));
    return;
  }
  switch (random() % 5) {
    case 0: input[random() % input.size()] ^= static_cast<std::uint8_t>(1U << (random() % 8)); break;
    case 1: input.resize(random() % input.size()); break;
    case 2: input.insert(input.begin() + random() % input.size(), static_cast<std::uint8_t>(random())); break;
    case 3: {  // a huge or negative count or length somewhere
      static constexpr std::uint8_t kWords[][4] = {
          {0xFF, 0xFF, 0xFF, 0x7F}, {0xFF, 0xFF, 0xFF, 0xFF}, {0, 0, 0, 0x80}};
      const auto& word = kWords[random() % 3];
      std::size_t at = random() % input.size();
      for (std::size_t i = 0; i < 4 && at + i < input.size(); ++i) input[at + i] = word[i];
      break;
    }
    default: input[random() % input.size()] = static_cast<std::uint8_t>(random()); break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t seed = argc > 1 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 20261229;
  std::mt19937 random(seed);
  int runs = 0;
  for (int i = 0; i < kRandomInputs; ++i) {
    std::vector<std::uint8_t> input(random() % 96);
    for (auto& byte : input) byte = static_cast<std::uint8_t>(random());
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  }
  for (const auto& valid : FuzzSeeds()) {
    LLVMFuzzerTestOneInput(valid.data(), valid.size());
    std::vector<std::uint8_t> input = valid;
    for (int i = 0; i < kMutationsPerSeed; ++i) {
      if (i % 8 == 0) input = valid;
      Mutate(input, random);
      LLVMFuzzerTestOneInput(input.data(), input.size());
      ++runs;
    }
  }
  std::printf("%d inputs, seed %u: no crash\n", runs, seed);
  return 0;
}
