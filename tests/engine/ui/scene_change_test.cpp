// A scene change lets go of what only the old scenes used, as a match's
// heroes bring in their own sounds, rigs and templates: rigs that nothing
// holds any more are read again when next asked for, and so is every layout
// file; a sound that nothing holds goes once neither the scene that ends
// nor the one before it asked for it. What a part that lives on holds stays
// the same object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/rig_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "engine/services/paths.h"
#include "engine/ui/game_host.h"
#include "engine/ui/widgets.h"
#include "support/wav_tone.h"

namespace engine {
namespace {

struct SceneChange : ::testing::Test {
  SceneChange() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (const char* rig : {"rigs/kept.xml", "rigs/gone.xml"}) {
      std::filesystem::create_directories(folder / "rigs");
      std::filesystem::copy_file(QC_TEST_ASSETS "/rigs/arm.xml", folder / rig);
    }
    folder.Write("sounds/kept.wav", testing_support::WavTone(0.15, 8000));
    folder.Write("sounds/gone.wav", testing_support::WavTone(0.15, 8000));
    folder.Write("ui/part.xml", R"(<node name="before"/>)");
    RigLoader::Clear();
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    if (!LayoutLoader::Global().HasElement("node"))
      RegisterWidgets(LayoutLoader::Global(), ComponentRegistry::Global());
    host.GetRuntime().SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
  }
  ~SceneChange() override {
    AudioMixer::Close();
    RigLoader::Clear();
    Paths::SetAssetsFolder({});
  }

  testing_support::ScratchFolder folder;
  GameHost host{[this] {
    HostOptions options;
    options.window = false;
    options.asset_root = folder.Path().string();
    return options;
  }()};
};

TEST_F(SceneChange, LetsGoOfWhatNothingHoldsAndReadsLayoutsAgain) {
  Scene& first = host.GetRuntime().LoadSceneNow("First");
  auto kept_rig = RigLoader::Get("rigs/kept");
  std::weak_ptr<const Rig> gone_rig = RigLoader::Get("rigs/gone");
  auto kept_sound = AudioClip::Load("sounds/kept");
  std::weak_ptr<AudioClip> gone_sound = AudioClip::Load("sounds/gone");
  ASSERT_TRUE(kept_rig && kept_sound);
  EXPECT_EQ(LayoutLoader::Global().Instantiate("ui/part.xml", first.Root()).Name(), "before");
  folder.Write("ui/part.xml", R"(<node name="after"/>)");

  Scene& second = host.GetRuntime().LoadSceneNow("Second");
  EXPECT_TRUE(gone_rig.expired());
  EXPECT_TRUE(RigLoader::Get("rigs/gone")) << "read again";
  EXPECT_EQ(LayoutLoader::Global().Instantiate("ui/part.xml", second.Root()).Name(), "after");
  host.GetRuntime().LoadSceneNow("Third");
  EXPECT_FALSE(gone_sound.expired()) << "the scene before the one that ended asked for it";
  host.GetRuntime().LoadSceneNow("Fourth");
  EXPECT_TRUE(gone_sound.expired());
  EXPECT_GT(AudioClip::Load("sounds/gone")->Seconds(), 0.0f) << "decoded again";
  EXPECT_EQ(RigLoader::Get("rigs/kept"), kept_rig);
  EXPECT_EQ(AudioClip::Load("sounds/kept"), kept_sound);
}

}  // namespace
}  // namespace engine
