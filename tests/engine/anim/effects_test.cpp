// Particles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/anim/register_skeletons.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

using namespace engine;

namespace {

struct Effects : ::testing::Test {
  Effects() {
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    scene = &runtime.LoadSceneNow("Test");
  }
  ~Effects() override { runtime.Quit(); }
  // Particles live five seconds, so none dies while a test still counts them. Activation does not
  // start the system, so a test has to call Play() itself. The play's length keeps its default
  // unless the test sets it.
  ParticleSystem& MakeSystem(Node& node, int burst, float rate) {
    auto& system = node.AddComponent<ParticleSystem>();
    auto& settings = system.GetSettings();
    settings.burst = burst;
    settings.rate = rate;
    settings.lifetime = 5;
    settings.play_on_activation = false;
    return system;
  }
  Runtime runtime;
  Scene* scene = nullptr;
};

TEST_F(Effects, ParticlesEmitTheirBurstAndRateForOnePlay) {
  Node& node = scene->Root().AddChild("sparks");
  ParticleSystem& system = MakeSystem(node, 4, 10);
  system.GetSettings().gravity = 9.81f;
  system.Play();
  for (int i = 0; i < 40; ++i) system.Simulate(0.05f);  // two seconds of a one-second play
  EXPECT_FALSE(system.IsPlaying());
  // Four come from the burst and ten from one second at ten per second. The second simulated after
  // the play has ended adds none, and none has reached its five seconds of life.
  EXPECT_EQ(system.Particles().size(), 14u);
  EXPECT_LT(system.Particles().front().velocity.y, 0);  // fallen
  // Four more seconds bring the total to six. A particle born as the play ended, near second one,
  // has then used up its five seconds.
  for (int i = 0; i < 80; ++i) system.Simulate(0.05f);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(Effects, RestartPlaysFromZeroWithChildrenAndRepeatsExactly) {
  Node& parent = scene->Root().AddChild("flash");
  Node& child = parent.AddChild("ring");
  ParticleSystem& outer = MakeSystem(parent, 3, 20);
  ParticleSystem& inner = MakeSystem(child, 5, 0);
  outer.Play();
  inner.Play();
  for (int i = 0; i < 10; ++i) {
    outer.Simulate(0.05f);
    inner.Simulate(0.05f);
  }
  // The newest particle is kept for comparison because its position depends on the whole run of
  // emissions before it.
  Vec2 first = outer.Particles().back().position;
  // Restart() is called on the parent alone, yet the child must be emptied and playing again too.
  outer.Restart();
  EXPECT_TRUE(outer.Particles().empty());
  EXPECT_TRUE(inner.Particles().empty());
  EXPECT_EQ(outer.Time(), 0);
  EXPECT_TRUE(inner.IsPlaying());
  for (int i = 0; i < 10; ++i) {
    outer.Simulate(0.05f);
    inner.Simulate(0.05f);
  }
  EXPECT_EQ(inner.Particles().size(), 5u);
  // Compared exactly, not within a tolerance: the second run has to make the same choices as the
  // first in the same order.
  EXPECT_EQ(outer.Particles().back().position, first);
}

TEST_F(Effects, ParticlesPlayOnActivationWithTheirStartRotation) {
  Node& node = scene->Root().AddChild("hit");
  // Hidden before the component is added, so that adding it does not count as activation and the
  // start rotation can still be set.
  node.SetActive(false);
  auto& system = node.AddComponent<ParticleSystem>();
  system.GetSettings().burst = 1;
  Vec2 direction{0, 1};
  // For a direction of (0, 1) this is atan2(-1, 0), a quarter turn in the negative sense, or
  // -pi/2.
  system.SetStartRotation(std::atan2(-direction.y, direction.x));
  EXPECT_FALSE(system.IsPlaying());
  node.SetActive(true);
  EXPECT_TRUE(system.IsPlaying());
  system.Simulate(0.01f);
  ASSERT_FALSE(system.Particles().empty());
  EXPECT_FLOAT_EQ(system.Particles().front().rotation, -std::numbers::pi_v<float> / 2);
}

TEST_F(Effects, AnEffectsSystemIsItsOwnOrItsFirstChilds) {
  Node& own = scene->Root().AddChild("own");
  // The child's system exists before the node's own, so the result below shows that the node
  // itself wins, not whichever was added first.
  own.AddChild("other").AddComponent<ParticleSystem>();
  ParticleSystem& mine = MakeSystem(own, 1, 1);
  EXPECT_EQ(ParticleSystem::Find(own), &mine);

  Node& holder = scene->Root().AddChild("holder");
  ParticleSystem& first = MakeSystem(holder.AddChild("first"), 1, 1);
  first.GetSettings().duration = 0.45f;
  MakeSystem(holder.AddChild("second"), 1, 1);
  ASSERT_EQ(ParticleSystem::Find(holder), &first);
  EXPECT_FLOAT_EQ(ParticleSystem::Find(holder)->Duration(), 0.45f);

  Node& bare = scene->Root().AddChild("bare");
  EXPECT_EQ(ParticleSystem::Find(bare), nullptr);
  bare.AddChild("empty").AddChild("deeper").AddComponent<ParticleSystem>();
  EXPECT_EQ(ParticleSystem::Find(bare), nullptr);  // only one level down
}

TEST_F(Effects, AnEffectIsDataThatPlaysWhenShownAndSaysWhenItIsDone) {
  auto& loader = LayoutLoader::Global();
  loader.SetAssetRoot(QC_TEST_ASSETS);
  RegisterWidgets(loader, ComponentRegistry::Global());
  RegisterAnimationRuntime(loader, ComponentRegistry::Global());
  try {
    loader.Instantiate("ui/broken_sparks.xml", scene->Root());
    ADD_FAILURE() << "no error";
  } catch (const LayoutError& error) {
    EXPECT_NE(std::string(error.what()).find("ui/broken_sparks.xml:2"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("picture 'art/nothing' does not exist"), std::string::npos);
  }
  // A pooled effect: made hidden, shown when taken.
  Node& pool = scene->Root().AddChild("pool");
  // Instantiating under a hidden parent keeps the effect from starting; showing the parent later
  // is what activates it.
  pool.SetActive(false);
  Node& hit = loader.Instantiate("ui/sparks.xml", pool);
  ParticleSystem* system = ParticleSystem::Find(hit);  // kept one level down
  ASSERT_NE(system, nullptr);
  EXPECT_FLOAT_EQ(system->Duration(), 0.45f);
  EXPECT_FALSE(system->IsPlaying());
  pool.SetActive(true);
  ASSERT_TRUE(system->IsPlaying());
  system->Simulate(0.01f);
  ASSERT_EQ(system->Particles().size(), 4u);
  EXPECT_FLOAT_EQ(system->Particles().front().rotation, 1.5f);
  // With the 0.01 already simulated this makes 0.51 seconds, past the 0.45 of the play. IsAlive()
  // turns false only when the particles are gone too.
  for (int i = 0; i < 50; ++i) system->Simulate(0.01f);
  EXPECT_FALSE(system->IsAlive());
}

}  // namespace
