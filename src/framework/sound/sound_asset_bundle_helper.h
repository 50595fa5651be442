#pragma once
// Feeds the client configuration's small sound section: two lists set in the
// layout, `clips` (asset paths) and `ids` (the section's sound numbers, ids[i]
// naming clips[i], separated by spaces), become MapSound when it starts, and
// the section is handed this component. The two lists pair up to the shorter
// one. The section is a seam: the application sets it (SetSoundSection);
// unset, the map is built and only a warning says that nobody takes it.
// Leave the section's background-music number out of `ids`: the game's
// music is LobbySoundController's.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

namespace Mirevo::Modules::Sound {

class SoundAssetBundleHelper : public engine::Component {
 public:
  QC_COMPONENT(SoundAssetBundleHelper)
  using SoundSection = std::function<void(const SoundAssetBundleHelper&)>;

  // The first live helper; empty once it is destroyed.
  static SoundAssetBundleHelper* Instance() { return instance_.Get(); }
  static void SetSoundSection(SoundSection section);

  void Bind(engine::Binder& binder) override;

  std::vector<std::string> clips;
  std::vector<int32_t> ids;
  // Sound number to clip; filled when the helper starts.
  std::map<int32_t, std::shared_ptr<engine::AudioClip>> MapSound;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<SoundAssetBundleHelper> instance_;
};

}  // namespace Mirevo::Modules::Sound
