#pragma once
// Loads animation files (see animation_set.h) and keeps each once for the
// process, so every popup of a kind shares one copy. A fault in a file fails
// with a LayoutError naming the file and line: "anims/popup.xml:7: ...".
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/animation_set.h"

namespace engine {

class LayoutLoader;

class AnimationLibrary {
 public:
  static AnimationLibrary& Global();

  // Files are found below this loader's asset root (the global loader's
  // unless set); the loader must outlive the library's use.
  void SetLoader(const LayoutLoader* loader) { loader_ = loader; }
  // The file by its path below the asset root ("anims/popup.xml").
  std::shared_ptr<const AnimationSet> Load(std::string_view file);
  // Reads the text of a file named `file`, without caching.
  static std::shared_ptr<const AnimationSet> Parse(std::string_view text, std::string file);
  // Drops the cache, so files are read again (tests, reloading assets).
  void Forget() { cache_.clear(); }

 private:
  const LayoutLoader* loader_ = nullptr;
  std::unordered_map<std::string, std::shared_ptr<const AnimationSet>> cache_;
};

}  // namespace engine
