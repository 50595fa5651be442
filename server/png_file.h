#pragma once
// A PNG file of 8-bit RGBA pixels, written without compression: the pictures
// the server draws are small, and a reader needs nothing more.
#include <cstdint>
#include <string>
#include <vector>

namespace server {

// `rgba` holds width x height pixels, rows from the top, four bytes each;
// throws std::invalid_argument when its size does not match.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace server
