#pragma once
// The registration and gift-code captcha: a short code of letters and digits
// that do not look alike, drawn on a 150 x 80 picture with some noise.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace server {

class CaptchaPicture {
 public:
  static constexpr int kWidth = 150;
  static constexpr int kHeight = 80;
  static constexpr int kLength = 5;

  // kLength characters of the captcha alphabet.
  static std::string NewCode(std::mt19937_64& random);
  // The letters and digits a code is made of.
  static std::string Alphabet();
  // Whether every character of `code` is one of the alphabet's, any case.
  static bool Drawable(std::string_view code);
  // The code as a PNG file; characters outside the alphabet are left blank.
  static std::string Draw(std::string_view code, std::mt19937_64& random);
};

}  // namespace server
