#pragma once
// Valid inputs a fuzz target offers the standalone runner to mutate. A target
// that defines none leaves the runner with random bytes alone.
#include <cstdint>
#include <vector>

std::vector<std::vector<std::uint8_t>> FuzzSeeds();
