/*
 * Finds sound files under the assets folder, decodes them with SDL_mixer and keeps them in one map
 * shared by the whole process. Load looks in the map first and goes to the disk on a miss; either
 * way it stamps the clip with the current scene number. ForgetUnused weighs those stamps against
 * the number, then advances it. ReleaseAll is the mixer's way to take the samples back before the
 * device closes, so a clip still held elsewhere stays a valid object without sound.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>

#include "engine/audio/audio_mixer.h"
#include "engine/services/log.h"
#include "engine/services/paths.h"

namespace engine {
namespace {

constexpr std::string_view kExtensions[] = {".ogg", ".wav", ".mp3", ".flac"};

// Keyed by the path exactly as Load got it, so a sound asked for with and without its extension
// takes two entries. std::less<> allows a lookup by string_view without building a string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}

// The scenes so far: each ForgetUnused ends one.
std::uint64_t scene = 0;

bool IsClipFile(const std::filesystem::path& file) {
  auto extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char symbol) { return static_cast<char>(std::tolower(symbol)); });
  return std::find(std::begin(kExtensions), std::end(kExtensions), extension) != std::end(kExtensions);
}

// The file of `path`: as given when it has a clip extension, else the first
// of the known extensions that exists.
std::filesystem::path Locate(const std::filesystem::path& given) {
  std::error_code error;
  if (IsClipFile(given) && std::filesystem::is_regular_file(given, error)) return given;
  for (auto extension : kExtensions) {
    auto candidate = given;
    // Appends rather than replaces, so "boss.v2" is tried as "boss.v2.ogg". The order of
    // kExtensions decides when several files match: .ogg wins over .wav.
    candidate += extension;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

// Whether a voice plays `samples` now: a one-shot holds no clip, only its samples.
bool Sounding(const Mix_Chunk* samples) {
  if (!samples) return false;
  // An argument of -1 changes nothing and returns the current number of channels.
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel)
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == samples) return true;
  return false;
}

}  // namespace

bool AudioClip::FileExists(const std::filesystem::path& file) { return !Locate(file).empty(); }

AudioClip::AudioClip(std::string path, Mix_Chunk* samples) : path_(std::move(path)), samples_(samples) {}

AudioClip::~AudioClip() { Release(); }

void AudioClip::Release() {
  if (samples_) Mix_FreeChunk(samples_);
  // Cleared so that the destructor does not free the samples again after ReleaseAll.
  samples_ = nullptr;
}

void AudioClip::ReleaseAll() {
  // Clearing the map alone would not do: a player may still hold the clip, and its samples have to
  // go before the device closes.
  for (auto& [path, clip] : Cache()) clip->Release();
  Cache().clear();
}

void AudioClip::ForgetUnused() {
  std::erase_if(Cache(), [](const auto& entry) {
    const auto& clip = entry.second;
    // A use count of 1 means the map is the sole holder. With a clip last asked for in scene 3,
    // the call that ends scene 4 keeps it (3 + 1 < 4 is false) and the one that ends scene 5 drops
    // it.
    return clip.use_count() == 1 && clip->asked_in_ + 1 < scene && !Sounding(clip->samples_);
  });
  ++scene;
}

std::size_t AudioClip::CachedBytes() {
  std::size_t bytes = 0;
  for (const auto& [path, clip] : Cache())
    if (clip->samples_) bytes += clip->samples_->alen;
  return bytes;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  auto& cache = Cache();
  if (auto found = cache.find(path); found != cache.end()) {
    found->second->asked_in_ = scene;
    return found->second;
  }
  auto file = Locate(Paths::AssetsFolder() / path);
  if (file.empty()) {
    Log::Error("Audio", "{}: no such sound in {}", path, Paths::AssetsFolder().string());
    return nullptr;
  }
  Mix_Chunk* samples = nullptr;
  if (AudioMixer::Open()) {
    samples = Mix_LoadWAV(file.c_str());
    if (!samples) {
      Log::Error("Audio", "{}: cannot decode: {}", file.string(), Mix_GetError());
      // Nothing is cached on failure, so the next Load tries the file again.
      return nullptr;
    }
  }
  auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::string(path), samples));
  clip->asked_in_ = scene;
  cache.emplace(std::string(path), clip);
  return clip;
}

std::vector<std::string> AudioClip::List(std::string_view folder) {
  auto assets = Paths::AssetsFolder();
  std::vector<std::string> paths;
  std::error_code error;
  // The error_code overloads make a missing folder give an empty list instead of an exception.
  for (std::filesystem::recursive_directory_iterator it(assets / folder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error) || !IsClipFile(it->path())) continue;
    auto relative = it->path().lexically_relative(assets);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

float AudioClip::Seconds() const {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!samples_ || !Mix_QuerySpec(&frequency, &format, &channels)) return 0.0f;
  // Samples are converted to the device's format on loading, so that format gives the frame size.
  // For 16-bit stereo it is 16 / 8 * 2 = 4 bytes; 384000 bytes at 48000 Hz then last 2 seconds.
  int bytes_per_frame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return static_cast<float>(samples_->alen) / static_cast<float>(bytes_per_frame) /
         static_cast<float>(frequency);
}

}  // namespace engine
