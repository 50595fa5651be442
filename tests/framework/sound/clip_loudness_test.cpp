// The game's built clips are evenly loud: every interface and effect sound at
// the same level in its loudest moment, every music loop at the same level
// throughout, the music below the sounds so that they carry over it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>

namespace {

struct Samples {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> values;  // interleaved
};

// An Ogg Vorbis clip as the synth step writes it, decoded to 16-bit
// samples; empty when it is not one.
Samples ReadOgg(const std::filesystem::path& file) {
  Samples samples;
  OggVorbis_File stream;
  if (ov_fopen(file.c_str(), &stream) != 0) return samples;
  if (const vorbis_info* info = ov_info(&stream, -1)) {
    samples.channels = info->channels;
    samples.rate = static_cast<int>(info->rate);
  }
  char block[8192];
  int section = 0;
  for (long got; (got = ov_read(&stream, block, sizeof block, 0, 2, 1, &section)) > 0;) {
    size_t at = samples.values.size();
    samples.values.resize(at + static_cast<size_t>(got) / 2);
    std::memcpy(samples.values.data() + at, block, static_cast<size_t>(got) / 2 * 2);
  }
  ov_clear(&stream);
  return samples;
}

double Decibels(double mean_square) { return 10 * std::log10(mean_square / (32768.0 * 32768.0)); }

double MeanSquare(const int16_t* values, size_t count) {
  double sum = 0;
  for (size_t i = 0; i < count; ++i) sum += double(values[i]) * values[i];
  return count ? sum / count : 0;
}

// The RMS of the loudest 0.4 s, in steps of 0.1 s: how loud a short sound seems.
double LoudestMoment(const Samples& samples) {
  size_t window = static_cast<size_t>(0.4 * samples.rate) * samples.channels;
  if (samples.values.size() <= window)
    return Decibels(MeanSquare(samples.values.data(), samples.values.size()));
  double loudest = 0;
  for (size_t at = 0; at + window <= samples.values.size(); at += window / 4)
    loudest = std::max(loudest, MeanSquare(samples.values.data() + at, window));
  return Decibels(loudest);
}

// Every clip under sounds/FOLDER, in its subfolders too (the match's are by kind and by hero).
std::vector<std::filesystem::path> Clips(const std::string& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::filesystem::path(QC_BUILT_ASSETS) / "sounds" / folder))
    if (entry.path().extension() == ".ogg") found.push_back(entry.path());
  return found;
}

TEST(ClipLoudness, SoundsMeetInTheirLoudestMomentAndMusicThroughout) {
  constexpr double kSoundLevel = -16.7, kSoundSpread = 1.0;  // dBFS, loudest 0.4 s
  constexpr double kMusicLevel = -20.0, kMusicSpread = 0.5;  // dBFS, whole loop
  size_t sounds = 0;
  for (const char* folder : {"ui", "fx", "match"})
    for (const auto& clip : Clips(folder)) {
      Samples samples = ReadOgg(clip);
      ASSERT_FALSE(samples.values.empty()) << clip;
      EXPECT_NEAR(LoudestMoment(samples), kSoundLevel, kSoundSpread) << clip;
      ++sounds;
    }
  EXPECT_GE(sounds, 40u);
  auto loops = Clips("music");
  EXPECT_EQ(loops.size(), 3u);
  for (const auto& clip : loops) {
    Samples samples = ReadOgg(clip);
    ASSERT_FALSE(samples.values.empty()) << clip;
    EXPECT_NEAR(Decibels(MeanSquare(samples.values.data(), samples.values.size())), kMusicLevel, kMusicSpread)
        << clip;
  }
}

}  // namespace
