// The small scene helpers: nodes kept across scene loads, the Escape quit,
// the two singleton bases and the bus address.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "framework/core/dont_destroy_me.h"
#include "framework/core/dont_destroy_scene.h"
#include "framework/core/message_filter.h"
#include "framework/core/persistent_singleton.h"
#include "framework/core/quit_on_escape_or_back.h"
#include "framework/core/singleton.h"
#include "framework/core_fixture.h"

using namespace framework;

namespace {

// Uses the persistent base: the first instance lives on across scene loads, and a later copy is
// removed together with its node.
struct Catalogue : PersistentSingleton<Catalogue> {
  QC_COMPONENT(Catalogue)
};

// Uses the plain base: the newest instance to wake answers for the type, older ones stay alive,
// and a scene load ends them all.
struct Ticker : Singleton<Ticker> {
  QC_COMPONENT(Ticker)
};

class SceneHelpers : public testing_support::CoreFixture {
 protected:
  // Runs one frame while Escape is down, then releases it and begins a new input frame, so that a
  // Frame() called afterwards by the test does not see the same press again.
  void PressEscape() {
    engine::Input::BeginFrame();
    engine::Input::PressKey("Escape");
    Frame();
    engine::Input::ReleaseKey("Escape");
    engine::Input::BeginFrame();
  }
};

TEST_F(SceneHelpers, AKeeperTakesItsWholeTreeAcrossASceneLoad) {
  engine::Node& plain = scene_->Root().AddChild("plain");
  engine::Node& kept = scene_->Root().AddChild("kept");
  // The marker sits on a child, yet the handle checked below is that of its parent: keeping one
  // node has to keep the tree above it too.
  kept.AddChild("inner").AddComponent<DontDestroyMe>();
  engine::Node& also = scene_->Root().AddChild("also");
  also.AddComponent<DontDestroyScene>();
  // Handles turn false when their node dies. The references above must not be used after the load,
  // because plain is destroyed by it.
  engine::Handle<engine::Node> plain_handle(&plain), kept_handle(&kept), also_handle(&also);
  runtime_.LoadSceneNow("Next");
  Frame();
  EXPECT_FALSE(plain_handle);
  EXPECT_TRUE(kept_handle);
  EXPECT_TRUE(also_handle);
}

TEST_F(SceneHelpers, EscapeQuitsOnlyWhileTheQuitterIsEnabled) {
  auto& quitter = Make<QuitOnEscapeOrBack>("quitter");
  quitter.SetEnabled(false);
  PressEscape();
  EXPECT_FALSE(runtime_.QuitRequested());
  // A frame passes before the quitter is enabled again. The press it slept through must not be
  // made up for later, so the next check still expects no quit.
  Frame();
  quitter.SetEnabled(true);
  Frame();
  EXPECT_FALSE(runtime_.QuitRequested());
  PressEscape();
  EXPECT_TRUE(runtime_.QuitRequested());
}

TEST_F(SceneHelpers, APersistentSingletonKeepsTheFirstAndALaterCopyGoes) {
  Catalogue& made = Catalogue::Instance();  // none yet: made, and kept
  EXPECT_EQ(made.GetNode().Name(), "PersistentSingleton");
  engine::Handle<engine::Node> later(&scene_->Root().AddChild("later"));
  later->AddComponent<Catalogue>();
  Frame();
  // The handle is to the node, so this shows that the whole duplicate node goes and not just its
  // component.
  EXPECT_FALSE(later);
  runtime_.LoadSceneNow("Next");
  Frame();
  EXPECT_EQ(&Catalogue::Instance(), &made);

  made.GetNode().Destroy();
  Frame();
  // Existing() only looks and may return null, while Instance() would make a new one here and hide
  // the loss.
  EXPECT_EQ(Catalogue::Existing(), nullptr);
  // A live one of the loaded scenes is found before one is made.
  Catalogue& placed = runtime_.ActiveScene()->Root().AddChild("placed").AddComponent<Catalogue>();
  EXPECT_EQ(&Catalogue::Instance(), &placed);
}

TEST_F(SceneHelpers, ASingletonIsTheLatestToWakeAndStaysWithItsScene) {
  Ticker& first = Make<Ticker>("first");
  Ticker& second = Make<Ticker>("second");
  EXPECT_EQ(&Ticker::Instance(), &second);
  engine::Handle<Ticker> kept_first(&first);
  EXPECT_TRUE(kept_first);  // nothing is destroyed
  runtime_.LoadSceneNow("Next");
  Frame();
  // Both tickers hung in the old scene, so after the load none is left and the next Instance() has
  // to make one.
  EXPECT_EQ(Ticker::Existing(), nullptr);
  Ticker& made = Ticker::Instance();
  EXPECT_EQ(made.GetNode().Name(), "Singleton");
  EXPECT_EQ(&Ticker::Instance(), &made);
}

TEST(MessageFilter, EqualWhenBothTextsAre) {
  EXPECT_TRUE(MessageFilter().Equals(MessageFilter("", "")));
  EXPECT_TRUE(MessageFilter("NETWORK", "Ready").Equals(MessageFilter("NETWORK", "Ready")));
  // Case counts in the comparison: "Ready" and "ready" differ.
  EXPECT_FALSE(MessageFilter("NETWORK", "Ready").Equals(MessageFilter("NETWORK", "ready")));
  EXPECT_FALSE(MessageFilter("APP", "Ready").Equals(MessageFilter("NETWORK", "Ready")));
}

}  // namespace
