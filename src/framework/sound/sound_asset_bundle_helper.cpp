#include "framework/sound/sound_asset_bundle_helper.h"

#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/scene/binder.h"
#include "engine/services/log.h"
#include "engine/services/text_convert.h"

namespace Mirevo::Modules::Sound {
namespace {

SoundAssetBundleHelper::SoundSection& Section() {
  static SoundAssetBundleHelper::SoundSection section;
  return section;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

}  // namespace

void SoundAssetBundleHelper::SetSoundSection(SoundSection section) { Section() = std::move(section); }

void SoundAssetBundleHelper::Bind(engine::Binder& binder) {
  std::string clip_text, id_text;
  binder.Field("clips", clip_text).Field("ids", id_text);
  if (!clip_text.empty()) clips = Words(clip_text);
  if (id_text.empty()) return;
  ids.clear();
  for (const auto& word : Words(id_text)) {
    auto number = engine::TextConvert::ParseInt64(word);
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
      binder.Fail("ids: '" + word + "' is not a number");
    ids.push_back(static_cast<int32_t>(*number));
  }
}

void SoundAssetBundleHelper::Awake() {
  if (!instance_) instance_ = this;
}

void SoundAssetBundleHelper::Start() {
  // A missing clip is named by the loader and left out, so the section finds none for it.
  for (size_t i = 0; i < clips.size() && i < ids.size(); ++i)
    if (auto clip = engine::AudioClip::Load(clips[i])) MapSound[ids[i]] = std::move(clip);
  if (Section())
    Section()(*this);
  else
    engine::Log::Warning("SoundAssetBundleHelper", "no sound section takes the clips");
}

void SoundAssetBundleHelper::OnDestroy() {
  // Only its own entry: a later copy going away must not orphan the first.
  if (instance_.Get() == this) instance_.Reset();
}

}  // namespace Mirevo::Modules::Sound
