/*
 * Writes Ogg Vorbis files and checks them by decoding them again with vorbisfile, then checks that
 * failed writes throw and leave no file behind. The fixture gives the tests a scratch folder named
 * after the process, created on the first PathOf call and removed after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include "synth/ogg_writer.h"

namespace {

class OggWriter : public testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string PathOf(const std::string& name) {
    std::filesystem::create_directories(folder_);
    return (folder_ / name).string();
  }
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("qc-ogg-test-" + std::to_string(::getpid()));
};

TEST_F(OggWriter, ASoundDecodesBackWithItsRateLengthAndLoudness) {
  // Half a second of a 440 Hz tone at half scale, in stereo at the halved rate.
  synth::AudioBuffer tone{2, {}, synth::kHalfSampleRate};
  const int frames = synth::kHalfSampleRate / 2;
  for (int frame = 0; frame < frames; ++frame) {
    float value = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * frame / tone.rate));
    // Samples are interleaved, so the same value goes in twice, once for left and once for right.
    tone.samples.push_back(value);
    tone.samples.push_back(value);
  }
  auto path = PathOf("tone.ogg");
  synth::WriteOgg(tone, path);
  EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
  // Samples of both channels times 2 bytes is the size as 16-bit PCM: 11025 frames make 22050
  // samples and 44100 bytes, so the file must stay under 11025.
  EXPECT_LT(std::filesystem::file_size(path), tone.samples.size() * 2 / 4) << "a quarter of PCM at most";

  OggVorbis_File stream;
  ASSERT_EQ(ov_fopen(path.c_str(), &stream), 0);
  const vorbis_info* info = ov_info(&stream, -1);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->rate, synth::kHalfSampleRate);
  EXPECT_EQ(ov_pcm_total(&stream, -1), frames);
  double sum = 0;
  long decoded = 0;
  float** channels = nullptr;
  int section = 0;
  // A return of 0 is the end and a negative one an error; both stop the loop, and the count of
  // decoded frames below shows an early stop.
  for (long got; (got = ov_read_float(&stream, &channels, 4096, &section)) > 0; decoded += got)
    for (long frame = 0; frame < got; ++frame) sum += double(channels[0][frame]) * channels[0][frame];
  ov_clear(&stream);
  EXPECT_EQ(decoded, frames);
  // A sine's RMS is its peak over the square root of 2, here about 0.354.
  EXPECT_NEAR(std::sqrt(sum / decoded), 0.5 / std::numbers::sqrt2, 0.01);
}

TEST_F(OggWriter, AnUnwritableFileOrAnEmptyFormatThrowsAndLeavesNothing) {
  synth::AudioBuffer silence{1, std::vector<float>(100, 0.0f)};
  // Uses folder_ directly, because PathOf would create the folder and this path has to lie in one
  // that doesn't exist.
  EXPECT_THROW(synth::WriteOgg(silence, (folder_ / "no" / "such" / "folder.ogg").string()),
               std::runtime_error);
  auto path = PathOf("nothing.ogg");
  EXPECT_THROW(synth::WriteOgg(synth::AudioBuffer{0, {}}, path), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
}

}  // namespace
