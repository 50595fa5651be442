#include "app/framework_wiring.h"

#include <utility>

#include "engine/scene/runtime.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/image.h"
#include "framework/config/client_sound.h"
#include "framework/config/deployment_settings.h"
#include "framework/core/framework_hooks.h"
#include "framework/core/mono_instance.h"
#include "framework/platform/image_utilities.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/sound/sound_asset_bundle_helper.h"
#include "framework/ui/setting_hooks.h"

namespace app {
namespace {

using Mirevo::Modules::Sound::SoundAssetBundleHelper;
using Ravok::Controller::LobbySoundController;
using Vantor::Utilities::ImageUtilities;
using SoundSection = framework::ClientConfig::Sound;

// The bundle's clips by number become the section's clips by member; a
// number that names no member is left out with a warning.
void GiveClipsToSoundSection(const SoundAssetBundleHelper& helper) {
  SoundSection::Clips clips;
  for (const auto& [number, clip] : helper.MapSound) {
    auto id = static_cast<SoundSection::SoundId>(number);
    if (SoundSection::Name(id) == "?") {
      engine::Log::Warning("Sound", "sound number {} names no sound of the section", number);
      continue;
    }
    clips[id] = clip;
  }
  SoundSection::InitSound(clips);
}

// A volume reaches the live sound manager, which stores it; with none live
// (a scene without one) it is still stored, so the next manager wakes with it.
void SetVolume(float volume, const char* key, void (LobbySoundController::*apply)(float)) {
  if (LobbySoundController* sounds = LobbySoundController::Instance()) return (sounds->*apply)(volume);
  engine::Preferences::Player().SetFloat(key, volume);
}

}  // namespace

void WireFramework() {
  SoundAssetBundleHelper::SetSoundSection(&GiveClipsToSoundSection);

  auto& settings = framework::SettingHooks::Current();
  settings.set_volum_sound = [](float volume) {
    SetVolume(volume, "VolumSound", &LobbySoundController::SetVolumSound);
  };
  settings.set_volum_music = [](float volume) {
    SetVolume(volume, "VolumMusic", &LobbySoundController::SetVolumMusic);
  };
  settings.load_avatar = [](engine::Image& image, const std::string& avatar) {
    ImageUtilities::LoadAvatar(engine::Handle<engine::Image>(&image), avatar);
  };

  auto& hooks = framework::FrameworkHooks::Current();
  hooks.quit = [] { engine::Runtime::Current().RequestQuit(); };
  hooks.load_scene = [](const std::string& name) { engine::Runtime::Current().LoadScene(name); };
  // The lobby's announcement ticker is not part of the game yet: with the
  // hook empty, a ticker message is logged as having nowhere to go.

  // Downloads outlive every scene, so their waiting routines run on the
  // persistent host.
  ImageUtilities::SetRoutineHost(
      [](engine::Routine routine) { framework::MonoInstance::Instance().StartRoutine(std::move(routine)); });
  ImageUtilities::SocialGraphHost = framework::DeploymentSettings::Game().SocialGraphHost();
}

}  // namespace app
