// The scene loader: a scene change behind the loading screen, a preparatory
// routine before it, the plain overlay's fade, and one shell for the run.
#include <gtest/gtest.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/live_nodes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/game_host.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/ui/load_asset_bundle.h"
#include "framework/ui/scene_loader_script.h"
#include "framework/ui/shell_fixture.h"

namespace {

using framework::LoadAssetBundle;

// The shell is opened in the constructor and OpenShell() steps one frame, so each test starts with
// the loader already awake. Part() dereferences what the lookup returns, so a name passed to it
// must exist in the shell's layout.
struct SceneLoader : testing_support::ShellFixture {
  SceneLoader() { shell = &OpenShell(); }
  engine::Node& Part(const char* name) { return *shell->FindDescendant(name); }
  std::string Percent() { return Part("percent").GetComponent<engine::Label>()->ShownText(); }
  engine::Node* shell = nullptr;
};

TEST_F(SceneLoader, CoversTheChangeWithTipAndBarUntilTheNewSceneIsUp) {
  struct Case {
    const char* scene;
    bool spinner;
  };
  // The second pass starts from what the first left behind: the view has to reappear and the bar
  // has to drop from 100% back to 10%. The spinner shows for Lobby but not for AnnexPlay.
  for (Case c : {Case{"Lobby", true}, Case{"AnnexPlay", false}}) {
    SCOPED_TRACE(c.scene);
    // No frame runs between this call and the checks up to the first Frames(1), so the view, the
    // tip and the opening tenth on the bar must be set inside the call itself.
    LoadAssetBundle::instance()->OpenSceneLoader("scene_lobbyscene", c.scene, true);
    EXPECT_TRUE(Part("SceneLoad").ActiveSelf());
    EXPECT_FALSE(Part("Overlay").ActiveSelf());
    EXPECT_EQ(Part("loadingObj").ActiveSelf(), c.spinner);
    std::string tip = Part("tip").GetComponent<engine::Label>()->Text();
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test: 0 when the tip begins with the key, npos otherwise.
    EXPECT_EQ(tip.rfind("@LOADING_TIP_", 0), 0u) << tip;
    EXPECT_FLOAT_EQ(Part("progress").GetComponent<engine::Slider>()->Value(), 0.1f);
    EXPECT_EQ(Percent(), "10%");
    // The scene is ready after this frame, and the bar shows it full for
    // one frame before it is let in.
    Frames(1);
    EXPECT_EQ(Percent(), "10%");
    EXPECT_NE(runtime().ActiveScene()->Name(), c.scene);
    Frames(1);
    EXPECT_FLOAT_EQ(Part("progress").GetComponent<engine::Slider>()->Value(), 1.0f);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(runtime().ActiveScene()->Name(), c.scene);
    EXPECT_TRUE(Part("SceneLoad").ActiveSelf()) << "the view stays up across the switch";
    Frames(1);
    EXPECT_FALSE(Part("SceneLoad").ActiveSelf());
  }
}

// The flag is written through a pointer after the wait, so the bool must outlive the suspended
// routine. The caller keeps it on its stack and runs the frames itself.
engine::Routine Prepare(bool* done) {
  co_await engine::Seconds(1);
  *done = true;
}

TEST_F(SceneLoader, RunsThePreparationToItsEndBeforeTheLoad) {
  bool prepared = false;
  LoadAssetBundle::instance()->OpenSceneLoader("", "Lobby", true, {}, {}, Prepare(&prepared));
  // At 60 frames a second this is 54 frames, just short of the routine's one second. The 12 frames
  // added below make 66, or 1.1 s, which leaves room for the preparation to end and for the load's
  // own frames.
  Seconds(0.9);
  EXPECT_FALSE(prepared);
  EXPECT_EQ(runtime().ActiveScene()->Name(), "First");
  EXPECT_EQ(Percent(), "10%");
  Seconds(0.2);
  EXPECT_TRUE(prepared);
  EXPECT_EQ(runtime().ActiveScene()->Name(), "Lobby");
  Frames(1);
  EXPECT_FALSE(Part("SceneLoad").ActiveSelf());
}

TEST_F(SceneLoader, TheOverlayFadesOutWithinAFewTenthsAfterItIsClosed) {
  auto* loader = LoadAssetBundle::instance();
  loader->OpenLoading();
  // The pointer is still used after the change of scene below. That holds because the shell hangs
  // under the persistent scene, not under the one being replaced.
  auto* group = Part("Overlay").GetComponent<engine::CanvasGroup>();
  EXPECT_TRUE(Part("Overlay").ActiveSelf());
  EXPECT_EQ(group->Alpha(), 1);
  const auto& tips = framework::SceneLoaderScript::listTips();
  std::string tip = Part("overlayTip").GetComponent<engine::Label>()->Text();
  EXPECT_NE(std::find(tips.begin(), tips.end(), tip), tips.end()) << tip;
  // Opened in one scene and closed from the next.
  runtime().LoadSceneNow("Next");
  loader->CloseLoading();
  // Half a second lands in the middle of the fade, so alpha must lie strictly between 0 and 1.
  // Another 21 frames bring the total to 0.85 s, when the overlay has to be switched off, not
  // merely transparent.
  Seconds(0.5);
  EXPECT_TRUE(Part("Overlay").ActiveSelf());
  EXPECT_GT(group->Alpha(), 0);
  EXPECT_LT(group->Alpha(), 1);
  Seconds(0.35);
  EXPECT_FALSE(Part("Overlay").ActiveSelf());
}

TEST_F(SceneLoader, EveryLoaderThatWakesKeepsTheGameRunningAndTheScreenAwake) {
  // The shell's own loader woke in the fixture's constructor, so both settings are cleared and
  // asserted first; otherwise the later checks could pass without the second loader doing
  // anything.
  engine::GameHost::SetRunInBackground(false);
  engine::GameHost::SetNeverSleep(false);
  ASSERT_FALSE(engine::GameHost::RunsInBackground());
  ASSERT_FALSE(engine::GameHost::ScreenStaysAwake());
  Screen().AddChild("Loader").AddComponent<LoadAssetBundle>();
  EXPECT_TRUE(engine::GameHost::RunsInBackground());
  EXPECT_TRUE(engine::GameHost::ScreenStaysAwake());
}

// Every scene brings a shell of its own, as the game's scenes do; the first
// serves the run, and the scenes after it leave nothing behind.
TEST_F(SceneLoader, OneShellServesTheRunAndLaterScenesLeaveNoShellBehind) {
  LoadAssetBundle* first = LoadAssetBundle::instance();
  ASSERT_NE(first, nullptr);
  // This replaces the fixture's factory, which builds only a Screen canvas. Each new scene now
  // carries a second shell, which must be gone one frame after the load.
  runtime().SetSceneFactory([](const std::string& name) {
    auto scene = std::make_unique<engine::Scene>(name);
    scene->Root().AddChild("Screen").AddComponent<engine::Canvas>();
    engine::Node& canvas = scene->Root().AddChild("Shell");
    canvas.AddComponent<engine::Canvas>().SetSortOrder(100);
    engine::LayoutLoader::Global().Instantiate("ui/shell.xml", canvas);
    return scene;
  });
  std::vector<std::size_t> nodes;  // alive after each change of scene
  for (const char* scene : {"Lobby", "GamePlay", "Lobby", "GamePlay"}) {
    runtime().LoadSceneNow(scene);
    Frames(1);
    nodes.push_back(engine::LiveNodes());
    EXPECT_EQ(LoadAssetBundle::instance(), first) << scene;
    EXPECT_EQ(runtime().FindAll<framework::SceneLoaderScript>().size(), 1u) << scene;
  }
  // Like is compared with like: entries 0 and 2 are Lobby, 1 and 3 are GamePlay. A higher count
  // the second time means nodes that outlived their scene.
  EXPECT_EQ(nodes[2], nodes[0]) << "a scene change left nodes behind";
  EXPECT_EQ(nodes[3], nodes[1]) << "a scene change left nodes behind";
  EXPECT_TRUE(first->IsLive());
}

}  // namespace
