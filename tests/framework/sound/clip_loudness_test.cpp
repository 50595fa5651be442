// The game's built clips are evenly loud: every interface and effect sound at
// the same level in its loudest moment, every music loop at the same level
// throughout, the music below the sounds so that they carry over it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Samples {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> values;  // interleaved
};

// A 16-bit PCM WAV as the synth step writes it; empty when it is not one.
Samples ReadWav(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  Samples samples;
  auto number = [&](size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i)
      value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
  };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return samples;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    size_t size = number(at + 4, 4);
    if (id == "fmt ") {
      samples.channels = static_cast<int>(number(at + 10, 2));
      samples.rate = static_cast<int>(number(at + 12, 4));
    } else if (id == "data" && at + 8 + size <= bytes.size()) {
      samples.values.resize(size / 2);
      std::memcpy(samples.values.data(), bytes.data() + at + 8, samples.values.size() * 2);
    }
    at += 8 + size + (size % 2);
  }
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
    if (entry.path().extension() == ".wav") found.push_back(entry.path());
  return found;
}

TEST(ClipLoudness, SoundsMeetInTheirLoudestMomentAndMusicThroughout) {
  constexpr double kSoundLevel = -16.7, kSoundSpread = 1.0;  // dBFS, loudest 0.4 s
  constexpr double kMusicLevel = -20.0, kMusicSpread = 0.5;  // dBFS, whole loop
  size_t sounds = 0;
  for (const char* folder : {"ui", "fx", "match"})
    for (const auto& clip : Clips(folder)) {
      Samples samples = ReadWav(clip);
      ASSERT_FALSE(samples.values.empty()) << clip;
      EXPECT_NEAR(LoudestMoment(samples), kSoundLevel, kSoundSpread) << clip;
      ++sounds;
    }
  EXPECT_GE(sounds, 40u);
  auto loops = Clips("music");
  EXPECT_EQ(loops.size(), 3u);
  for (const auto& clip : loops) {
    Samples samples = ReadWav(clip);
    ASSERT_FALSE(samples.values.empty()) << clip;
    EXPECT_NEAR(Decibels(MeanSquare(samples.values.data(), samples.values.size())), kMusicLevel, kMusicSpread)
        << clip;
  }
}

}  // namespace
