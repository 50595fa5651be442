/*
 * Writes a small stereo buffer to a WAV file, reads the raw bytes back and checks the header
 * fields at their fixed offsets and then each sample. It also checks that the temporary `.partial`
 * file is gone once the write has finished.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "synth/wav_writer.h"

namespace {

// Builds the value from the highest byte down, so bytes 44 AC 00 00 (hex) give 0xAC44, which is
// 44100. `count` may be at most 4, and at() throws when the file is too short.
uint32_t Little(const std::vector<unsigned char>& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int index = count - 1; index >= 0; --index) value = value << 8 | bytes.at(at + index);
  return value;
}

TEST(WavWriter, WritesStereoPcmWithClippedSamplesAndLeavesNoPartialFile) {
  auto folder = std::filesystem::temp_directory_path() / ("qc-synth-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto path = (folder / "out.wav").string();
  // Three frames of two channels; the 2.0 lies outside the range and must be clipped.
  synth::AudioBuffer buffer{2, {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -0.25f}};
  synth::WriteWav(buffer, path);

  std::ifstream input(path, std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(input), {}};
  ASSERT_EQ(bytes.size(), 44u + 12u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 56 - 8 = 48.
  EXPECT_EQ(Little(bytes, 4, 4), 36u + 12u);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Little(bytes, 20, 2), 1u);           // PCM
  EXPECT_EQ(Little(bytes, 22, 2), 2u);           // channels
  EXPECT_EQ(Little(bytes, 24, 4), 44100u);       // frames a second
  EXPECT_EQ(Little(bytes, 28, 4), 44100u * 4u);  // bytes a second
  EXPECT_EQ(Little(bytes, 32, 2), 4u);           // bytes a frame
  EXPECT_EQ(Little(bytes, 34, 2), 16u);
  EXPECT_EQ(Little(bytes, 40, 4), 12u);
  // The scale is 32767 both ways, so -1 gives -32767. Values are rounded: 0.5 is 16383.5 and
  // becomes 16384, -0.25 is -8191.75 and becomes -8192.
  const int16_t expected[] = {0, 32767, -32767, 16384, 32767, -8192};
  for (size_t index = 0; index < 6; ++index) {
    EXPECT_EQ(static_cast<int16_t>(Little(bytes, 44 + 2 * index, 2)), expected[index]) << index;
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
  std::filesystem::remove_all(folder);
}

}  // namespace
