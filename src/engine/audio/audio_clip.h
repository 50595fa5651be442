#pragma once
// A sound read from the assets folder, decoded on first use and shared by
// every player of it. Paths are relative to the assets folder, with or
// without the extension ("sounds/ui/click" finds "sounds/ui/click.ogg").
// A scene change forgets the clips that nothing holds any more and that
// neither the scene that ends nor the one before it asked for: a match's
// heroes' sounds go after the lobby that follows it, while the sounds of
// every match and of the lobby are not decoded anew each time. Main thread
// only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  // The clip at `path`, from the cache or read now; nothing, with an error
  // naming the file, when it is missing or cannot be decoded. Without a
  // sound device a clip is found but not decoded: it plays as silence.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // Every clip file (.ogg, .wav, .mp3, .flac) below `folder` of the assets,
  // its subfolders included: their paths relative to the assets folder,
  // without extension, sorted.
  static std::vector<std::string> List(std::string_view folder);
  // Whether `file` (a full path, with or without a clip extension) names a
  // clip file that Load would find.
  static bool FileExists(const std::filesystem::path& file);
  // A scene change: frees the clips that only the cache holds, that sound
  // nowhere now and that neither the scene that ends nor the one before it
  // loaded; each decodes again when next loaded.
  static void ForgetUnused();
  // The bytes of decoded samples the cache holds.
  static std::size_t CachedBytes();

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Path() const { return path_; }
  // Length in seconds; 0 when silent.
  float Seconds() const;

 private:
  friend class AudioMixer;
  friend class AudioPlayer;
  AudioClip(std::string path, Mix_Chunk* samples);
  // Releases the samples (when the device closes); the clip then plays as silence.
  void Release();
  // Releases every cached clip and empties the cache.
  static void ReleaseAll();

  std::string path_;
  Mix_Chunk* samples_ = nullptr;  // owned; none when silent
  std::uint64_t asked_in_ = 0;    // the scene that last loaded it (ForgetUnused counts them)
};

}  // namespace engine
