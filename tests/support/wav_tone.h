#pragma once
// A mono 16-bit square tone of `seconds` at 22050 Hz swinging `level` either
// side of silence, as the bytes of a WAV file.
#include <cstdint>
#include <string>

namespace testing_support {

inline std::string WavTone(double seconds, uint32_t level) {
  constexpr uint32_t kRate = 22050;
  auto frames = static_cast<uint32_t>(seconds * kRate);
  std::string wav;
  auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  wav += "RIFF";
  put(36 + frames * 2, 4);
  wav += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  wav += "data";
  put(frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) put(((i / 25) % 2 ? level : 0u - level) & 0xFFFF, 2);
  return wav;
}

}  // namespace testing_support
