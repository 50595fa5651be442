#pragma once
// A sound read from the assets folder, decoded on first use and shared by
// every player of it. Paths are relative to the assets folder, with or
// without the extension ("sounds/ui/click" finds "sounds/ui/click.ogg").
// A scene change forgets the clips that nothing holds any more, as it frees
// the pictures: a match's heroes' sounds go with the match. Main thread only.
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
  // Frees the clips that only the cache holds and that sound nowhere now;
  // each decodes again when next loaded.
  static void ForgetUnused();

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
};

}  // namespace engine
