// The framework's hooks in the running game: the settings panel's sliders
// reach the sound manager, which stores them, and a panel opened later
// starts from the stored values; the avatar, the small sound table, the
// deployment's outside-service values.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_setup.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/game_host.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/config/client_sound.h"
#include "framework/config/deployment_settings.h"
#include "framework/config/user_info.h"
#include "framework/platform/image_utilities.h"
#include "framework/platform/one_signal_manager.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/sound/sound_asset_bundle_helper.h"
#include "support/expect_log.h"

namespace {

using Ravok::Controller::LobbySoundController;

// GoogleTest builds a new fixture for each test, so each one gets its own profile folder and host,
// and volumes stored by one test are not found by the next.
class FrameworkWiring : public ::testing::Test {
 protected:
  FrameworkWiring() {
    engine::HostOptions options;
    options.window = false;
    options.asset_root = QC_BUILT_ASSETS;
    options.profile = profile_.Path().string();
    host_ = std::make_unique<engine::GameHost>(options);
    std::string error;
    // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor does not
    // allow that. A host that fails to open is reported, but the constructor goes on.
    EXPECT_TRUE(host_->Open(&error)) << error;
    app::SetUpGame();
    // The first scene brings the shell on a canvas of its own, as the game's does.
    host_->GetRuntime().SetSceneFactory([](const std::string& name) {
      auto made = std::make_unique<engine::Scene>(name);
      // Only "First" gets the shell. Any other name, such as "Second", gives the settings panel
      // alone, so a sound manager found there has lived on from the first scene.
      if (name == "First") {
        engine::Node& shell = made->Root().AddChild("Shell");
        shell.AddComponent<engine::Canvas>();
        engine::LayoutLoader::Global().Instantiate("ui/shell.xml", shell);
      }
      engine::Node& screen = made->Root().AddChild("Screen");
      screen.AddComponent<engine::Canvas>();
      engine::LayoutLoader::Global().Instantiate("ui/setting_ingame.xml", screen);
      return made;
    });
  }
  // This body runs before the members are destroyed, so the host still stands. The avatar is set
  // on the type and not on an object of the fixture, so it does not go away with the fixture.
  ~FrameworkWiring() override { framework::ClientConfig::UserInfo::SetAVATAR(""); }

  void Frames(int count) {
    // Steps the runtime directly, not through the host's Frame; Frames(2) moves it on by 0.1 in
    // all.
    for (int i = 0; i < count; ++i) host_->GetRuntime().Step(0.05);
  }
  // Searches anew at each call, so after a scene change the caller gets the new panel's slider.
  // Keep no returned reference across LoadSceneNow.
  engine::Slider& SliderNamed(const char* name) {
    for (auto* slider : host_->GetRuntime().FindAll<engine::Slider>())
      if (slider->GetNode().Name() == name) return *slider;
    // A reference cannot be null, so a missing slider throws, which GoogleTest reports as a
    // failure of the running test.
    throw std::runtime_error(std::string("no slider ") + name);
  }

  // Declared before host_, so it is made first and destroyed last: the folder is there for as long
  // as the host uses it.
  testing_support::ScratchFolder profile_;
  std::unique_ptr<engine::GameHost> host_;
};

TEST_F(FrameworkWiring, AMovedSliderIsStoredAndAppliedAndANewPanelStartsFromIt) {
  host_->GetRuntime().LoadSceneNow("First");
  Frames(2);
  LobbySoundController* sounds = LobbySoundController::Instance();
  ASSERT_NE(sounds, nullptr);
  EXPECT_FLOAT_EQ(SliderNamed("slideSound").Value(), LobbySoundController::kDefaultVolume);

  // The two values differ, so sliders wired to each other's volume would fail the checks below.
  SliderNamed("slideSound").SetValue(0.7f);
  SliderNamed("slideMusic").SetValue(0.2f);
  EXPECT_FLOAT_EQ(sounds->VolumSound(), 0.7f);
  EXPECT_FLOAT_EQ(sounds->VolumMusic(), 0.2f);
  EXPECT_FLOAT_EQ(sounds->MusicPlayer().Volume(), 0.2f);
  // The fallback of 0 matches neither value, so a key that was never stored fails here.
  EXPECT_FLOAT_EQ(engine::Preferences::Player().GetFloat("VolumSound", 0), 0.7f);
  EXPECT_FLOAT_EQ(engine::Preferences::Player().GetFloat("VolumMusic", 0), 0.2f);

  host_->GetRuntime().LoadSceneNow("Second");
  Frames(2);
  // The same pointer shows that the manager itself outlived the scene change, not that a new one
  // read the stored values.
  EXPECT_EQ(LobbySoundController::Instance(), sounds);
  EXPECT_FLOAT_EQ(SliderNamed("slideSound").Value(), 0.7f);
  EXPECT_FLOAT_EQ(SliderNamed("slideMusic").Value(), 0.2f);
}

TEST_F(FrameworkWiring, ThePanelShowsTheBuiltInAvatarAndTheSoundTableHasItsClips) {
  // Set before the scene loads, so that the panel already finds it when it starts.
  framework::ClientConfig::UserInfo::SetAVATAR("3");
  engine::Scene& scene = host_->GetRuntime().LoadSceneNow("First");
  {
    // The table names each member the bundle lacks, the background one included.
    testing_support::ExpectLoggedErrors missing(12, "NOT BUNDLE");
    auto& bundle =
        scene.Root().AddChild("Bundle").AddComponent<Mirevo::Modules::Sound::SoundAssetBundleHelper>();
    // The two lists go together by position: the click sound has id 1. They are filled before
    // Frames runs, so the component has them by its first step.
    bundle.clips = {"sounds/ui/click"};
    bundle.ids = {1};
    Frames(2);
  }
  engine::Image* avatar = nullptr;
  for (auto* image : host_->GetRuntime().FindAll<engine::Image>())
    if (image->GetNode().Name() == "imgPlayerAvatar") avatar = image;
  // Stops the test here when no such image was found, since the next line dereferences it.
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->SpriteName(), "ui/avatars/junkrat");

  using Sound = framework::ClientConfig::Sound;
  EXPECT_TRUE(Sound::is_init_done());
  EXPECT_NE(Sound::Player(Sound::SoundId::ButtonClick), nullptr);
  EXPECT_EQ(Sound::Player(Sound::SoundId::Background_Music), nullptr);
}

TEST_F(FrameworkWiring, OutsideServiceValuesComeFromTheDeployment) {
  auto& settings = framework::DeploymentSettings::Game();
  // A copy, not a reference: `settings` is the game's shared object, and Read changes it in place.
  framework::DeploymentSettings before = settings;
  testing_support::ScratchFolder folder;
  folder.Write("deployment.json",
               R"({ "push_application_id": "push-7", "social_graph_host": "https://graph.example" })");
  ASSERT_TRUE(settings.Read(folder.Path() / "deployment.json"));
  app::SetUpGame();
  EXPECT_EQ(Vantor::Utilities::ImageUtilities::SocialGraphHost, "https://graph.example");
  EXPECT_EQ(framework::OneSignalManager().APP_ID, "push-7");
  // Putting the settings back is not enough, as SetUpGame has already handed their values on to
  // the services. It runs once more to hand on the old ones.
  settings = before;
  app::SetUpGame();
}

}  // namespace
